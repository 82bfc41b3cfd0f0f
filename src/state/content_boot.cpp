/*
 * Joins loading and the finished-writing check; `out` is already filled if the second fails.
 */
#include "state/content_boot.h"

namespace orvane {

std::optional<ContentError> load_content_for_start(const std::filesystem::path& data_dir, Content& out) {
    if (auto error = Content::load(data_dir, out)) return error;
    return check_content_complete(out);
}

}  // namespace orvane
