/*
 * Cuts a script line into words and hands them out from the front, or as a keyword and number from
 * the back. Each successful take or skip removes what it read, so the order of calls is the
 * grammar of the line, and finish checks that nothing is left over.
 */
#include "playtest/script/Words.h"

#include <charconv>
#include <cmath>

#include "playtest/Failure.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLongestTime = 3600;

float notNegative(float number) {
    if (number < 0 || number > kLongestTime)
        fail("expected a number from 0 to {}, not {}", kLongestTime, number);
    return number;
}

}  // namespace

// The whole text must be a finite number: "5px" and an empty text give none, and isfinite turns
// away "inf" and "nan", which from_chars accepts.
std::optional<float> toNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return {};
    return number;
}

// There is always at least one part, and empty parts are kept: "a,,b" gives three, and an empty
// text gives one empty part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

Words::Words(std::string_view line) {
    std::size_t start = line.find_first_not_of(kBlanks);
    // Only a # at the start of a word begins a comment, so "a#b" and a quoted "#1" stay words.
    while (start != line.npos && line[start] != '#') {
        const bool quoted = line[start] == '"';
        start += quoted;
        const std::size_t end = line.find_first_of(quoted ? "\"" : kBlanks, start);
        if (quoted && end == line.npos) fail("a quotation mark is not closed");
        words_.push_back({std::string(line.substr(start, end - start)), quoted});
        // Adding `quoted` steps over the closing quotation mark, which would otherwise open a new
        // text.
        start = line.find_first_not_of(kBlanks, end + quoted);
    }
}

std::string Words::take(std::string_view what) {
    if (empty()) fail("expected {}", what);
    std::string text = std::move(words_.front().text);
    words_.erase(words_.begin());
    return text;
}

std::string Words::takeLast(std::string_view what) {
    std::string word = take(what);
    finish();
    return word;
}

float Words::takeNumber(std::string_view what) {
    const std::string text = take(what);
    const auto number = toNumber(text);
    if (!number) fail("expected {}, not '{}'", what, text);
    return *number;
}

float Words::takeSeconds() { return notNegative(takeNumber("a number of seconds")); }

bool Words::skip(std::string_view keyword) {
    if (empty() || !words_.front().is(keyword)) return false;
    words_.erase(words_.begin());
    return true;
}

std::optional<float> Words::takeOption(std::string_view keyword) {
    // The size is tested first, as end()[-2] needs two words. From `to Door over 2` this removes
    // `over 2` and leaves `to Door`.
    if (words_.size() < 2 || !words_.end()[-2].is(keyword)) return {};
    const auto number = toNumber(words_.back().text);
    if (!number) fail("expected a number after '{}'", keyword);
    words_.resize(words_.size() - 2);
    // The limit of 0 to 3600 holds for every option, whether or not it is a time.
    return notNegative(*number);
}

std::string Words::text() const {
    std::string all;
    for (const Word& word : words_) all += word.quoted ? " \"" + word.text + "\"" : " " + word.text;
    return all.empty() ? all : all.substr(1);
}

void Words::finish() const {
    if (!empty()) fail("unexpected '{}'", words_.front().text);
}

}  // namespace playtest
