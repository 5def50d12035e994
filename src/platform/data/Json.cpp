/*
 * Turns JSON values into compact text and text into values for the templates in the header.
 * Writing walks the tree recursively and prints the brackets and commas itself, so that each
 * floating-point number passes through appendNumber; strings and other scalars are left to the
 * library. Parsing turns the library's exceptions into a false result with a message.
 */
#include "platform/data/Json.h"

#include <charconv>
#include <exception>

namespace engine::json::detail {
namespace {

// Invalid UTF-8 is written as the replacement character; the library's default would throw.
constexpr auto kReplaceBadUtf8 = Value::error_handler_t::replace;

void appendNumber(std::string& out, double value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0 && std::signbit(value)) {
        // "-0" would read back as the integer 0.
        out += "-0.0";
        return;
    }
    char buffer[64];
    const float narrow = static_cast<float>(value);
    // A value that survives narrowing is printed as a float. 0.1f is held as 0.10000000149011612
    // but comes out as "0.1", which reads back as the same float. Other values get the shortest
    // text that restores the double.
    const auto result = static_cast<double>(narrow) == value
                            ? std::to_chars(buffer, buffer + sizeof buffer, narrow)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest form of a double fits easily in 64 characters, so `result.ec` needs no check.
    out.append(buffer, result.ptr);
}

void appendString(std::string& out, const std::string& text) {
    out += Value(text).dump(-1, ' ', false, kReplaceBadUtf8);
}

void append(std::string& out, const Value& value) {
    switch (value.type()) {
        case Value::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                appendString(out, key);
                out += ':';
                append(out, member);
            }
            out += '}';
            break;
        }
        case Value::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                append(out, element);
            }
            out += ']';
            break;
        }
        case Value::value_t::number_float:
            appendNumber(out, value.get<double>());
            break;
        case Value::value_t::discarded:
            // The library would print a marker here that is not valid JSON.
            out += "null";
            break;
        default:
            out += value.dump(-1, ' ', false, kReplaceBadUtf8);
            break;
    }
}

}  // namespace

std::string dump(const Value& value) {
    std::string out;
    append(out, value);
    return out;
}

bool parse(std::string_view text, Value& out, std::string* error) {
    try {
        // The assignment happens only after parsing has succeeded, so an exception leaves `out` as
        // it was.
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unreadable JSON text";
    }
    return false;
}

}  // namespace engine::json::detail
