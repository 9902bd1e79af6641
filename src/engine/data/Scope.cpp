/*
 * Replaces the `$names`, sums and picks in a node of scene data with their values. evaluate hands
 * the node to rewrite, which goes down through lists and maps to the scalars. There names are
 * filled in as text first, and the result is then tried as a sum. The dice are shared by the sums
 * and picks of a scope and move on with each roll, so the order of evaluation affects the outcome.
 */
#include "engine/data/Scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr std::size_t kLongestText = 8192;

bool isWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

std::string_view leadingWord(std::string_view text) {
    return text.substr(0, std::ranges::find_if_not(text, isWordLetter) - text.begin());
}

// Ten digits hide rounding noise: 0.1 + 0.2 goes into a text as 0.3.
std::string numberText(double value) { return fmt::format("{:.10g}", value); }

const Node& memberOf(const Node& whole, std::string_view key, const Node& at) {
    const Node* member = nullptr;
    if (whole.isMap()) {
        member = whole.find(key);
    } else {
        // `y` gives 1 from the letters, and from_chars then leaves it alone because it finds no
        // digits. `2` is not among the letters and is read as a number. Anything else stays at
        // npos, which is beyond the end of every list.
        std::size_t index = key.size() == 1 ? std::string_view("xyzw").find(key) : std::string_view::npos;
        std::from_chars(key.data(), key.data() + key.size(), index);
        if (index < whole.items().size()) member = &whole.items()[index];
    }
    if (!member) at.fail(fmt::format("'{}' has no part '{}'", at.text(), key));
    return *member;
}

}  // namespace

Node Scope::evaluate(const Node& node) { return rewrite(node).value_or(node); }

std::optional<Node> Scope::rewrite(const Node& node) {
    if (node.isEmpty() || node.isNumber()) return {};
    return node.isList() ? rewriteList(node) : node.isMap() ? rewriteMap(node) : rewriteScalar(node);
}

std::optional<Node> Scope::rewriteScalar(const Node& node) {
    const std::string& written = node.text();
    // A text that is nothing but a name, such as `$size` or `$size.x`, becomes the value itself
    // and so may be a list or a map. With more text after it, as in `$size * 2`, it goes through
    // interpolate below.
    if (written.size() > 1 && written[0] == '$' && isWordLetter(written[1]) && !node.isQuoted()) {
        std::string_view rest = std::string_view(written).substr(1);
        const Node& value = takeName(rest, node);
        if (rest.empty()) return value;
    }
    const bool hasNames = written.find('$') != std::string::npos;
    if (hasNames && written.size() > kLongestText) node.fail("this text is too long");
    std::string text = hasNames ? interpolate(written, node) : written;
    // A cheap test that spares most plain words the parser. Quoted text is left as text even if it
    // reads like a sum.
    if (!node.isQuoted() && text.find_first_of("+-*/%(.<>=") != std::string::npos) {
        if (const auto value = evaluateSum(text, dice_)) return Node::computed(node.where(), text, *value);
    }
    if (!hasNames) return {};
    return Node::scalar(node.where(), std::move(text), node.isQuoted());
}

std::optional<Node> Scope::rewriteList(const Node& node) {
    const auto items = node.items();
    std::vector<Node> changed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::optional<Node> item = rewrite(items[i]);
        if (!item) continue;
        // The items are copied at the first change. Empty can mean "nothing changed yet" because a
        // list with a changed item is not empty.
        if (changed.empty()) changed.assign(items.begin(), items.end());
        changed[i] = std::move(*item);
    }
    if (changed.empty()) return {};
    return Node::list(node.where(), std::move(changed));
}

std::optional<Node> Scope::rewriteMap(const Node& node) {
    if (const Node* pick = node.find("pick")) {
        node.allowOnly({"pick", "index"});
        // The choices are evaluated before one is taken, so rolls in those not chosen move the
        // dice too.
        const Node choices = evaluate(*pick);
        const auto count = static_cast<int>(choices.items().size());
        if (count == 0) pick->fail("there is nothing to pick from");
        const Node* index = node.find("index");
        const int chosen = index ? evaluate(*index).integer() : static_cast<int>(dice_.roll() * count);
        // Wraps in both directions: among 3 choices, index 4 gives 1 and index -1 gives 2.
        return choices.items()[(chosen % count + count) % count];
    }
    const auto entries = node.entries();
    std::vector<Node::Entry> changed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool namedKey = entries[i].key.text().starts_with('$');
        std::optional<Node> value = rewrite(entries[i].value);
        if (!value && !namedKey) continue;
        if (changed.empty()) changed.assign(entries.begin(), entries.end());
        if (namedKey) changed[i].key = evaluate(entries[i].key);
        if (value) changed[i].value = std::move(*value);
    }
    if (changed.empty()) return {};
    return Node::map(node.where(), std::move(changed));
}

// `$$` stands for a plain dollar sign, `$(` opens a sum and anything else must be a name. Each
// branch takes what it used off the front of the text, so the next search starts behind it.
std::string Scope::interpolate(std::string_view text, const Node& at) {
    std::string result;
    for (std::size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else if (text.starts_with('(')) {
            result += takeSum(text, at);
        } else {
            const Node& value = takeName(text, at);
            if (!value.isScalar()) at.fail("a list or a map cannot stand inside '" + at.text() + "'");
            // A computed value goes in as its result. With n computed from `1 + 1`, `$n * 3`
            // becomes `2 * 3`, where the written sum would give `1 + 1 * 3`.
            result += value.isComputed() ? numberText(value.number()) : value.text();
        }
        if (result.size() > kLongestText) at.fail("this text grows too long");
    }
    return result.append(text);
}

std::string Scope::takeSum(std::string_view& text, const Node& at) {
    std::size_t length = 0;
    // Counts up to the bracket that closes the first one, so `(1 + (2)) m` gives a length of 9 and
    // leaves ` m` in the text.
    for (int open = 0; length == 0 || open > 0; ++length) {
        if (length == text.size()) at.fail("a bracket is not closed in '" + at.text() + "'");
        open += (text[length] == '(') - (text[length] == ')');
    }
    const std::string sum = interpolate(text.substr(0, length), at);
    text.remove_prefix(length);
    const std::optional<double> value = evaluateSum(sum, dice_);
    if (!value) at.fail("'" + sum + "' is not a sum");
    return numberText(*value);
}

const Node& Scope::takeName(std::string_view& text, const Node& at) const {
    const std::string_view name = leadingWord(text);
    text.remove_prefix(name.size());
    const Node* value = &lookUp(name, at);
    // A dot leads into lists and maps only. After a scalar it is ordinary text: with name set to
    // bell, `$name.png` gives `bell.png`.
    while ((value->isList() || value->isMap()) && text.starts_with('.')) {
        const std::string_view key = leadingWord(text.substr(1));
        value = &memberOf(*value, key, at);
        text.remove_prefix(key.size() + 1);
    }
    return *value;
}

// Searches the newest definition first, then the outer scopes, so a later or inner name hides an
// earlier one. The reference points into values_ and may not survive the next define on that
// scope.
const Node& Scope::lookUp(std::string_view name, const Node& at) const {
    for (const Scope* scope = this; scope; scope = scope->outer_) {
        for (auto entry = scope->values_.rbegin(); entry != scope->values_.rend(); ++entry) {
            if (entry->first == name) return entry->second;
        }
    }
    at.fail(fmt::format("unknown name '${}'", name));
}

}  // namespace engine
