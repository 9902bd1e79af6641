#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Node;
class Reading;
template <class T>
class Schema;

inline constexpr std::array<std::string_view, 4> kFontNames{"regular", "bold", "serif", "mono"};

/// What a text says and how it is set, on the screen or in a room.
struct Lettering {
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// UTF-8; a line feed starts a new line.
    std::string text;
    /// One of kFontNames.
    std::string font = "regular";
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// A multiple of the usual distance between lines.
    float lineSpacing = 1;
    /// Added after each letter, as a share of the font size.
    float letterSpacing = 0;

    auto operator<=>(const Lettering&) const = default;

protected:
    template <class T>
    static void describeLettering(Schema<T>& schema) {
        schema.field("text", &T::text).custom("font", &readFont);
        schema.field("align", &T::align).field("verticalAlign", &T::verticalAlign);
        schema.field("lineSpacing", &T::lineSpacing).field("letterSpacing", &T::letterSpacing);
    }

private:
    static void readFont(Lettering& lettering, const Node& node, Reading&);
};

void read(const Node& node, Reading&, Lettering::Align& align);
void read(const Node& node, Reading&, Lettering::VerticalAlign& align);

}  // namespace engine
