# Sourced by the source checks: report_source_matches PATTERN MESSAGE SKIP ROOT... prints every
# line of the C++ sources under each ROOT that matches the extended regex PATTERN, as
# "root/path:line: MESSAGE (the line)", except in files for which the function SKIP (given the
# path relative to its root and the file's name) succeeds; it returns 1 if it printed any.
report_source_matches() {
  local pattern=$1 message=$2 skip=$3 status=0 root line file relative rest
  shift 3
  for root in "$@"; do
    while IFS= read -r line; do
      file=${line%%:*}
      relative=${file#"$root"/}
      "$skip" "$relative" "$(basename "$file")" && continue
      rest=${line#*:}
      echo "$(basename "$root")/$relative:${rest%%:*}: $message (${rest#*:})" >&2
      status=1
    done < <(grep -rnE "$pattern" "$root" --include='*.h' --include='*.cpp' || true)
  done
  return $status
}
