/*
 * Flattens a script and its includes into one list of lines, each with the chain of places that
 * led to it. readInto calls itself for every include and appends to the same list, so the lines
 * stand in the order of playing.
 */
#include "playtest/script/Lines.h"

#include <fstream>
#include <iterator>

#include "playtest/Failure.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

// The outermost script has depth 0, so includes may nest eight deep and a ninth level fails. This
// ends a circle without keeping track of the files visited.
constexpr int kDeepestInclude = 8;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || is_directory(file)) fail("cannot read {}", file.string());
    return {std::istreambuf_iterator(stream), {}};
}

/// `outside` is the place of the include that brought it in.
void readInto(std::vector<Line>& lines, std::string_view script, const std::filesystem::path& name,
              const std::string& outside, int depth) {
    int number = 0;
    for (const std::string& text : split(script, '\n')) {
        // The number goes up before blank lines are skipped, so it matches the line in the file.
        const std::string place = fmt::format("{}{}:{}", outside, name.string(), ++number);
        std::filesystem::path included;
        std::string contents;
        try {
            Words words(text);
            if (words.empty()) continue;
            if (!words.skip("include")) {
                lines.push_back({place, text});
                continue;
            }
            if (depth == kDeepestInclude) fail("includes go round in a circle");
            included = (name.parent_path() / words.takeLast("a file")).lexically_normal();
            contents = contentsOf(included);
        } catch (const std::exception& failure) {
            fail("{}: {}", place, failure.what());
        }
        // Stays outside the try: a failure further in already carries its whole chain of places,
        // and catching it here would put this place before it twice.
        readInto(lines, contents, included, place + ": ", depth + 1);
    }
}

}  // namespace

std::vector<Line> readScript(std::string_view script, const std::filesystem::path& name) {
    std::vector<Line> lines;
    readInto(lines, script, name, "", 0);
    return lines;
}

std::vector<Line> readScriptFile(const std::filesystem::path& file) {
    return readScript(contentsOf(file), file);
}

}  // namespace playtest
