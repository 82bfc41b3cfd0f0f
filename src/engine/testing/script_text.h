#pragma once
// The text side of scripted play: splitting a script into lines of words, and comparing a value a
// script expects with the value found.
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One line of a script with a verb.
struct ScriptLine {
    int number = 0;                 // 1-based line number in the file
    std::string verb;               // first word
    std::vector<std::string> args;  // the other words; "double quoted" words may hold spaces
    std::string rest;               // everything after the verb, trimmed, as written
};

struct ScriptParse {
    std::vector<ScriptLine> lines;
    std::string error;  // "line N: ..." for the first line that cannot be split; empty when fine
};

// Splits a script: one verb per line, '#' starts a comment (outside quotes), blank lines are skipped.
// In quotes, \" and \\ stand for " and \.
ScriptParse parse_script(const std::string& text);

// Whether a found value matches the expected text: numbers (and lists of numbers such as "10, 20"
// or "(10, 20)") within 0.01 in every component, true/false as booleans, anything else as exact text.
bool script_values_match(const std::string& expected, const std::string& found);

// The numbers of a text such as "12.5", "(1, 2)", "1,2,3,4"; nothing when it is not such a text.
std::optional<std::vector<double>> parse_number_list(const std::string& text);

}  // namespace eng
