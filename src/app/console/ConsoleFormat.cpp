/*
 * Turns console words into numbers and turns values and text into printable output. The parsers
 * accept a word only when the whole of it is a number, and report failure as nullopt, leaving the
 * wording of the error to the caller. Escaping walks the text one UTF-8 sequence at a time and
 * copies or escapes each step. echoInput cuts first and escapes afterwards, so its limit counts
 * input bytes and the printed text can be longer.
 */
#include "app/console/ConsoleFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Length of the valid UTF-8 sequence at the start of `text`, 0 when it starts with an invalid one.
size_t utf8SequenceLength(std::string_view text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and miss
    // the range tests below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so the caller must pass at least one.
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned min = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of code points below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // Keeps the payload bits of the lead byte: for length 3 the mask is 0x7F >> 3 = 0x0F, so 0xE4
    // contributes 4.
    unsigned code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // `min` catches overlong forms: E0 80 80 has the right shape but decodes to 0, below 0x800. F4
    // 90 80 80 decodes to 0x110000 and is over the top of Unicode.
    if (code < min || code > 0x10FFFF || surrogate) return 0;
    return length;
}

void appendEscapedByte(std::string& out, unsigned char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
}

}  // namespace

std::string formatFloat(float value) {
    if (std::isnan(value)) return "nan";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(buf, p);
}

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::optional<int> parseIntWord(std::string_view text) {
    // from_chars takes a '-' but no '+'; a '+' is taken here, and only in front of a digit.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // "+-5" must be refused here, since from_chars would accept the "-5" that is left. A non-empty
    // `digits` also means `text` has a front to read.
    if (digits.empty() || (text.front() == '+' && !(digits.front() >= '0' && digits.front() <= '9')))
        return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // Overflow shows up in `ec`; trailing characters, as in "12x", leave `p` short of the end.
    if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloatWord(std::string_view text) {
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan", so the finite test keeps them from callers.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string escapeControlAndInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            appendEscapedByte(out, c);
            ++i;
            continue;
        }
        const size_t length = utf8SequenceLength(text.substr(i));
        if (length == 0) {
            appendEscapedByte(out, c);
            // Only one byte is consumed, so decoding resumes at the very next byte and a valid
            // character there is kept.
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string echoInput(std::string_view text, size_t limit) {
    if (text.size() <= limit) return escapeControlAndInvalid(text);
    // text[cut] exists because the text is longer than the limit. With limit 48 and a 3-byte
    // character at bytes 47 to 49, text[48] is a continuation byte and the cut moves to 47.
    size_t cut = limit;
    // Back up to the start of a character (at most 3 bytes), so that the cut never splits one.
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    return escapeControlAndInvalid(text.substr(0, cut)) + "...";
}
