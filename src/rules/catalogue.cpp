/*
 * Joins a content fault into one line, skipping an empty entry name.
 */
#include "rules/catalogue.h"

namespace orvane {

std::string ContentError::text() const {
    std::string out = file;
    if (!entry.empty()) out += ", entry \"" + entry + "\"";
    out += ": " + message;
    return out;
}

}  // namespace orvane
