/*
 * Turns script text into lines of words and compares values as scripts do. parse_script passes
 * each physical line through split_words, which removes quotes and comments, and builds a
 * ScriptLine from the words; the first line that cannot be split ends the parse.
 * script_values_match tries exact text first, then lets parse_number_list decide whether both
 * sides are numeric. The functions keep no state between calls.
 */
#include "engine/testing/script_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {
namespace {

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Splits one line into words; strips a trailing comment. False on an unterminated quote.
bool split_words(const std::string& line, std::vector<std::string>& words, std::string& body) {
    words.clear();
    std::string cur;
    bool in_word = false, quoted = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Other backslashes are kept as written, so \n in quotes stays two characters.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
            continue;
        }
        // A comment may start in mid-word: abc#def leaves abc, so a word containing # has to be
        // quoted.
        if (c == '#') {
            end = i;
            break;
        }
        if (c == '"') {
            quoted = true;
            in_word = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (in_word) words.push_back(cur);
            cur.clear();
            in_word = false;
        } else {
            cur += c;
            in_word = true;
        }
    }
    if (quoted) return false;
    if (in_word) words.push_back(cur);
    body = line.substr(0, end);
    return true;
}

}  // namespace

ScriptParse parse_script(const std::string& text) {
    ScriptParse out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF file on the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string body;
        if (!split_words(line, words, body)) {
            out.error = "line " + std::to_string(number) + ": unterminated quote";
            return out;
        }
        if (words.empty()) continue;
        ScriptLine sl;
        sl.number = number;
        sl.verb = words.front();
        sl.args.assign(words.begin() + 1, words.end());
        // For log "a b" # note, args holds a b without quotes, while rest is "a b" with them,
        // since it is cut from the uninterpreted body.
        const std::string b = trim(body);
        const size_t gap = b.find_first_of(" \t");
        sl.rest = gap == std::string::npos ? std::string() : trim(b.substr(gap));
        out.lines.push_back(std::move(sl));
    }
    return out;
}

std::optional<std::vector<double>> parse_number_list(const std::string& text) {
    std::string s = trim(text);
    if (s.size() >= 2 && ((s.front() == '(' && s.back() == ')') || (s.front() == '[' && s.back() == ']')))
        s = s.substr(1, s.size() - 2);
    std::vector<double> out;
    size_t i = 0;
    while (true) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        const char* start = s.c_str() + i;
        char* stop = nullptr;
        const double v = std::strtod(start, &stop);
        // strtod consuming nothing means no number here. It also accepts inf and nan, which are
        // refused because a tolerance means nothing for them.
        if (stop == start || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        i += static_cast<size_t>(stop - start);
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i < s.size()) {
            // Text left after a number must start with a comma, so 12px is not numeric and gets
            // compared as text.
            if (s[i] != ',') return std::nullopt;
            ++i;
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

bool script_values_match(const std::string& expected, const std::string& found) {
    if (expected == found) return true;
    const auto e = parse_number_list(expected);
    const auto f = parse_number_list(found);
    if (e && f) {
        if (e->size() != f->size()) return false;
        // The extra 1e-9 absorbs binary rounding: 1.01 - 1.0 comes out slightly above 0.01 but
        // still counts as a match.
        for (size_t i = 0; i < e->size(); ++i)
            if (std::fabs((*e)[i] - (*f)[i]) > 0.01 + 1e-9) return false;
        return true;
    }
    return false;
}

}  // namespace eng
