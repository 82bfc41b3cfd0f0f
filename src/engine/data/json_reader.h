#pragma once
// A strict reader of JSON text that reports what it reads to a handler and builds nothing itself.
// Every data file, layout and settings file of the game passes through it at start-up, so it is
// written for speed: one pass, no recursion, strings copied in runs.
//
// Strict means: one value (after a UTF-8 byte-order mark, if any), only space, tab, CR and LF around tokens,
// no comments, no trailing commas, no leading zeros or '+', literals spelled exactly, strings of valid UTF-8
// with no raw control characters, escapes as the grammar has them (a \u surrogate must be half of a pair),
// integers inside the signed 64-bit range (a larger integer is an error, not a real), reals finite.
//
// The handler has these members; each returns false to stop the reading (it keeps its own reason):
//   bool null();  bool boolean(bool);  bool integer(int64_t);  bool real(double);
//   bool text(std::string&);  bool key(std::string&);
//   bool begin_object();  bool end_object();  bool begin_array();  bool end_array();
// The strings passed to text() and key() may be moved from.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct JsonReadError {
    size_t offset = 0;  // the byte where reading stopped
    size_t line = 1;    // 1-based, counted in LF
    size_t column = 1;  // 1-based, in bytes
    std::string what;   // empty when the handler stopped the reading
    // "at line 3, column 7: expected ':' after a key"
    std::string text() const {
        return "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    }
};

namespace json_detail {

// Length of the valid UTF-8 sequence starting at p (whose first byte is >= 0x80), or 0.
inline size_t utf8_sequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    size_t extra;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (size_t(end - p) <= extra) return 0;
    for (size_t i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return 0;  // overlong
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                                // surrogate
    if (cp > 0x10FFFF) return 0;
    return extra + 1;
}

inline void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

template <class Handler>
class Reader {
public:
    Reader(std::string_view text, Handler& handler, int max_depth)
        : begin_(reinterpret_cast<const unsigned char*>(text.data())),
          p_(begin_),
          end_(begin_ + text.size()),
          h_(handler),
          max_depth_(size_t(max_depth > 0 ? max_depth : 1)) {}

    bool read(JsonReadError* error) {
        const bool ok = run();
        if (!ok && error) {
            error->offset = size_t(p_ - begin_);
            error->line = 1;
            const unsigned char* line_start = begin_;
            for (const unsigned char* q = begin_; q < p_; ++q)
                if (*q == '\n') {
                    ++error->line;
                    line_start = q + 1;
                }
            error->column = size_t(p_ - line_start) + 1;
            error->what = why_;
        }
        return ok;
    }

private:
    enum : char { in_array = 'a', in_object = 'o' };

    bool fail(const char* why) {
        why_ = why;
        return false;
    }
    // The handler said no: its own reason stands.
    bool stopped() {
        why_.clear();
        return false;
    }

    void skip_space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool run() {
        // Editors that write a byte-order mark put it first; it is not part of the value.
        if (end_ - p_ >= 3 && p_[0] == 0xEF && p_[1] == 0xBB && p_[2] == 0xBF) p_ += 3;
        skip_space();
        if (p_ == end_) return fail("no value");
        for (;;) {
            // A value starts here.
            if (p_ == end_) return fail("unexpected end of the text; expected a value");
            const unsigned char c = *p_;
            if (c == '{' || c == '[') {
                if (stack_.size() >= max_depth_) return fail("nesting too deep");
                ++p_;
                const bool object = c == '{';
                stack_.push_back(object ? in_object : in_array);
                if (!(object ? h_.begin_object() : h_.begin_array())) return stopped();
                skip_space();
                if (p_ < end_ && *p_ == static_cast<unsigned char>(object ? '}' : ']')) {
                    ++p_;
                    stack_.pop_back();
                    if (!(object ? h_.end_object() : h_.end_array())) return stopped();
                } else {
                    if (object && !member_key()) return false;
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // After a value: a comma, a closing bracket, or the end of the text.
            for (;;) {
                skip_space();
                if (stack_.empty()) {
                    if (p_ != end_) return fail("unexpected text after the value");
                    return true;
                }
                if (p_ == end_) return fail("unexpected end of the text; expected ',' or a closing bracket");
                const char kind = stack_.back();
                if (*p_ == ',') {
                    ++p_;
                    skip_space();
                    if (kind == in_object && !member_key()) return false;
                    break;
                }
                if (kind == in_array && *p_ == ']') {
                    ++p_;
                    stack_.pop_back();
                    if (!h_.end_array()) return stopped();
                    continue;
                }
                if (kind == in_object && *p_ == '}') {
                    ++p_;
                    stack_.pop_back();
                    if (!h_.end_object()) return stopped();
                    continue;
                }
                return fail(kind == in_array ? "expected ',' or ']'" : "expected ',' or '}'");
            }
        }
    }

    // A key, its colon and the space before the value.
    bool member_key() {
        if (p_ == end_ || *p_ != '"') return fail("expected a key in double quotes");
        if (!string(buffer_)) return false;
        if (!h_.key(buffer_)) return stopped();
        skip_space();
        if (p_ == end_ || *p_ != ':') return fail("expected ':' after a key");
        ++p_;
        skip_space();
        return true;
    }

    bool scalar() {
        switch (*p_) {
            case '"':
                if (!string(buffer_)) return false;
                return h_.text(buffer_) || stopped();
            case 't':
                if (!literal("true")) return false;
                return h_.boolean(true) || stopped();
            case 'f':
                if (!literal("false")) return false;
                return h_.boolean(false) || stopped();
            case 'n':
                if (!literal("null")) return false;
                return h_.null() || stopped();
            default:
                if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number();
                return fail("expected a value");
        }
    }

    bool literal(const char* word) {
        const size_t n = std::strlen(word);
        if (size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return fail("misspelt literal");
        p_ += n;
        return true;
    }

    static bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

    bool number() {
        const unsigned char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !digit(*p_)) return fail("expected a digit");
        if (*p_ == '0') {
            ++p_;
            if (p_ < end_ && digit(*p_)) return fail("a number does not start with 0");
        } else {
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (p_ == end_ || !digit(*p_)) return fail("expected a digit after '.'");
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return fail("expected a digit in the exponent");
            while (p_ < end_ && digit(*p_)) ++p_;
        }
        if (integral) {
            // Digits into an unsigned magnitude, refusing what passes the signed range.
            const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                            : uint64_t(std::numeric_limits<int64_t>::max());
            uint64_t magnitude = 0;
            for (const unsigned char* q = start + (negative ? 1 : 0); q < p_; ++q) {
                const auto d = uint64_t(*q - '0');
                if (magnitude > (limit - d) / 10) {
                    p_ = start;
                    return fail("integer outside the 64-bit range");
                }
                magnitude = magnitude * 10 + d;
            }
            const int64_t v =
                negative ? (magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude))
                         : int64_t(magnitude);
            return h_.integer(v) || stopped();
        }
        double v = 0;
        const char* first = reinterpret_cast<const char*>(start);
        const char* last = reinterpret_cast<const char*>(p_);
        const auto [ptr, ec] = std::from_chars(first, last, v);
        if (ec == std::errc::result_out_of_range || ptr != last) {
            // Too large is refused below; too small to represent reads as the nearest real.
            std::string copy(first, last);
            v = std::strtod(copy.c_str(), nullptr);
        }
        if (!std::isfinite(v)) {
            p_ = start;
            return fail("number too large for a real");
        }
        return h_.real(v) || stopped();
    }

    static int hex(unsigned char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\u"; p_ is on the first.
    bool hex4(uint32_t& out) {
        if (end_ - p_ < 4) return fail("expected four hex digits after \\u");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hex(p_[i]);
            if (d < 0) return fail("expected four hex digits after \\u");
            out = (out << 4) | uint32_t(d);
        }
        p_ += 4;
        return true;
    }

    // A string in double quotes; p_ is on the opening quote and ends past the closing one.
    bool string(std::string& out) {
        out.clear();
        ++p_;
        for (;;) {
            const unsigned char* run = p_;
            while (p_ < end_ && *p_ >= 0x20 && *p_ < 0x80 && *p_ != '"' && *p_ != '\\') ++p_;
            out.append(reinterpret_cast<const char*>(run), size_t(p_ - run));
            if (p_ == end_) return fail("unterminated string");
            const unsigned char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return fail("a control character inside a string must be escaped");
            if (c >= 0x80) {
                const size_t n = utf8_sequence(p_, end_);
                if (n == 0) return fail("text is not valid UTF-8");
                out.append(reinterpret_cast<const char*>(p_), n);
                p_ += n;
                continue;
            }
            // A backslash.
            ++p_;
            if (p_ == end_) return fail("unterminated string");
            const unsigned char e = *p_++;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a low surrogate without its high half");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                            return fail("a high surrogate without its low half");
                        p_ += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return fail("a high surrogate without its low half");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    append_utf8(out, cp);
                    break;
                }
                default:
                    --p_;
                    return fail("unknown escape in a string");
            }
        }
    }

    const unsigned char* begin_;
    const unsigned char* p_;
    const unsigned char* end_;
    Handler& h_;
    size_t max_depth_;
    std::vector<char> stack_;  // the open containers, innermost last
    std::string buffer_;
    std::string why_;
};

}  // namespace json_detail

// Reads one JSON value from text, reporting it to handler. False when the text is not strict JSON
// (error says why and where) or the handler stopped it (error->what is then empty).
template <class Handler>
bool read_json(std::string_view text, Handler& handler, JsonReadError* error = nullptr, int max_depth = 64) {
    return json_detail::Reader<Handler>(text, handler, max_depth).read(error);
}

}  // namespace eng
