#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

std::optional<float> toNumber(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

/// The words of one script line, to be taken from the front. Whatever is missing is a Failure.
class Words {
public:
    /// Double quotes keep a text together, and a word that starts with # begins a comment.
    explicit Words(std::string_view line);

    bool empty() const { return words_.empty(); }
    bool numberIsNext() const { return !empty() && toNumber(words_.front().text); }
    bool quotedIsNext() const { return !empty() && words_.front().quoted; }
    /// What is left, for messages.
    std::string text() const;

    /// `what` names the word for the message.
    std::string take(std::string_view what);
    std::string takeLast(std::string_view what);
    float takeNumber(std::string_view what);
    float takeSeconds();
    /// Takes the keyword if it comes next.
    bool skip(std::string_view keyword);
    /// Takes "KEYWORD NUMBER" off the end, if it stands there.
    std::optional<float> takeOption(std::string_view keyword);
    /// Fails if any word is left.
    void finish() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;

        bool is(std::string_view keyword) const { return !quoted && text == keyword; }
    };

    std::vector<Word> words_;
};

}  // namespace playtest
