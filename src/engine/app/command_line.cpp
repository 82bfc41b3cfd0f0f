/*
 * Turns the argument list into a CommandLine by way of two tables, one from switch to bool and one
 * from value flag to a setter. A single loop walks the arguments left to right, splits off an
 * inline value and looks the flag up in the switches first, then in the value flags. The first
 * problem ends the walk with its text in the error field, so the options then hold just what was
 * read before it.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace eng {
namespace {

// Succeeds only when the whole text is one number that fits T: from_chars skips no leading space
// and takes no plus sign, overflow comes back in ec, and the end check refuses "12x", where p
// stops at the x.
template <typename T>
bool parse_number(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

CommandLineResult parse_command_line(const std::vector<std::string>& args) {
    CommandLineResult r;
    CommandLine& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;
    // Each setter stores its value and returns an error text, empty for success. They hold
    // references into this call's result, so the table must not outlive it.
    const std::map<std::string, Setter> with_value = {
        {"--script",
         [&](const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             o.data_dir = v;
             return std::string();
         }},
        {"--scene",
         [&](const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--assets-dir",
         [&](const std::string& v) {
             o.assets_dir = v;
             return std::string();
         }},
        {"--log-level",
         [&](const std::string& v) {
             o.log_level = log_level_from_name(v);
             if (!o.log_level) return "--log-level needs error, warning, info or debug, got '" + v + "'";
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t n = 0;
             if (!parse_number(v, n)) return "--seed needs a whole number, got '" + v + "'";
             o.seed = n;
             return std::string();
         }},
        {"--quit-after-frames",
         [&](const std::string& v) {
             int64_t n = 0;
             // The type is signed, so "-5" parses and needs the range check; 0 is accepted.
             if (!parse_number(v, n) || n < 0)
                 return "--quit-after-frames needs a count of frames, got '" + v + "'";
             o.quit_after_frames = n;
             return std::string();
         }},
    };
    // Serves as a marker: its address tells the loop below that a switch also sets the log level.
    bool verbose = false;
    const std::map<std::string, bool*> switches = {{"--headless", &o.headless},
                                                   {"--version", &o.version},
                                                   {"--help", &o.help},
                                                   {"-h", &o.help},
                                                   {"-v", &verbose},
                                                   {"--verbose", &verbose}};

    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inline_value;
        // Only arguments starting with two dashes are split, at the first equals sign:
        // "--scene=a=b" gives the value "a=b", while "-v=1" stays whole and ends as an unknown
        // flag.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_value = flag.substr(eq + 1);
            flag.resize(eq);
        }
        if (auto s = switches.find(flag); s != switches.end()) {
            if (inline_value) {
                r.error = flag + " takes no value";
                return r;
            }
            *s->second = true;
            // Shares its field with --log-level, so the later flag wins: "-v --log-level info"
            // leaves info.
            if (s->second == &verbose) o.log_level = LogLevel::debug;
            continue;
        }
        auto w = with_value.find(flag);
        if (w == with_value.end()) {
            r.error = (flag.rfind('-', 0) == 0 ? "unknown flag " : "unexpected argument ") + flag;
            return r;
        }
        std::string value;
        if (inline_value) {
            value = *inline_value;
        } else if (i + 1 < args.size()) {
            // Stepping i keeps the loop from reading the value as a flag. The argument is taken
            // whatever it begins with, so "--seed -1" reaches the setter, which refuses it.
            value = args[++i];
        } else {
            r.error = flag + " needs a value";
            return r;
        }
        // Catches "--scene=" as well as an empty separate argument, so no setter sees an empty
        // value.
        if (value.empty()) {
            r.error = flag + " needs a value";
            return r;
        }
        if (std::string e = w->second(value); !e.empty()) {
            r.error = e;
            return r;
        }
    }
    return r;
}

// The text is written by hand apart from the tables above, so a new flag has to be added in both.
std::string usage_text(const std::string& program) {
    return "Usage: " + program +
           " [flags]\n"
           "Run the research facility's old item-refining machine: refine, research, take on quests.\n"
           "\n"
           "  --headless              run without a window or sound device, 1/60 s per frame\n"
           "  --script FILE           play the verbs of a script file, exit 0 when every line holds\n"
           "  --data-dir DIR          keep saves, settings and screenshots in DIR\n"
           "  --seed N                seed the random source (repeatable runs)\n"
           "  --scene PATH            start on the screen registered under PATH\n"
           "  --quit-after-frames N   quit after N frames\n"
           "  --assets-dir DIR        read the game's assets from DIR\n"
           "  --log-level LEVEL       log error, warning, info (the default) or debug lines\n"
           "  -v, --verbose           log everything (the same as --log-level debug)\n"
           "  --version               print the version and exit\n"
           "  -h, --help              print this text and exit\n"
           "\n"
           "Each run writes its log to orvane.log in the data directory (~/.local/share/orvane\n"
           "unless --data-dir, ORVANE_DATA_DIR or XDG_DATA_HOME say otherwise); the two runs\n"
           "before it are kept as orvane.1.log and orvane.2.log.\n";
}

}  // namespace eng
