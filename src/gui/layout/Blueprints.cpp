/*
 * Expands layout and style descriptions into plain JSON trees and caches the results by path or
 * name. resolve() starts a widget that knows only its place, and apply() merges descriptions into
 * it: first includes and styles, then changes to inherited parts, then the description's own keys,
 * so that later ones win. Children are resolved in the same way, and a repeat becomes a run of
 * sibling widgets. A Place travels along, both to name the spot in failures and to stop circular
 * references.
 */
#include "gui/layout/Blueprints.h"

#include <fmt/core.h>

#include <array>
#include <deque>

#include "base/Failure.h"

using nlohmann::json;

namespace gui {
namespace {

// Styles, includes, parts and nested children each add one to the depth, so a circle ends in a
// failure instead of endless recursion, and very deep nesting counts towards the same limit.
constexpr int kMaxDepth = 48;
constexpr std::string_view kNumberMark = "{n}";

using Pair = std::array<double, 2>;

bool isCalled(const json& widget, const std::string& name) {
    // The tag is compared as JSON text, so the name "1380" finds a widget whose tag is the number
    // 1380.
    return widget.value("name", "") == name || (widget.contains("tag") && widget["tag"].dump() == name);
}

/// The list that holds the shallowest descendant of that name, and its index there.
std::pair<json*, std::size_t> findPart(json& widget, const std::string& name) {
    // The queue is worked through level by level, so a shallower match wins over a deeper one, and
    // the earlier in the list among siblings. The widget itself is not tested. No match gives a
    // null list.
    for (std::deque<json*> parents{&widget}; !parents.empty(); parents.pop_front()) {
        const auto children = parents.front()->find("children");
        if (children == parents.front()->end()) continue;
        for (std::size_t index = 0; index < children->size(); ++index) {
            if (isCalled((*children)[index], name)) return {&*children, index};
            parents.push_back(&(*children)[index]);
        }
    }
    return {};
}

void fillInNumber(json& value, const std::string& number) {
    if (value.is_structured()) {
        for (json& element : value) fillInNumber(element, number);
    } else if (auto* text = value.get_ptr<std::string*>()) {
        for (auto at = text->find(kNumberMark); at != text->npos; at = text->find(kNumberMark)) {
            text->replace(at, kNumberMark.size(), number);
        }
    }
}

/// One of the widgets of a repeat, with the keys in which it differs.
json varied(json description, const json& difference) {
    // Children are added to the common ones and parts are merged key by key, while other keys
    // replace the common value. A null inside parts survives the merge and later removes that
    // part.
    for (const auto& [key, value] : difference.items()) {
        if (key == "children") {
            for (const json& child : value) description[key].push_back(child);
        } else if (key == "parts") {
            description[key].update(value, true);
        } else {
            description[key] = value;
        }
    }
    return description;
}

Pair repeatedPosition(const json& widget, const json& repeat, int index) {
    const auto start = widget.value("at", Pair{});
    const auto step = repeat.value("step", Pair{});
    // Without columns, both steps grow with the index, so the widgets stand in one straight line.
    // With 3 columns, index 5 is column 2, row 1: from 10, 20 with steps 50, -40 it lands at 110,
    // -20.
    const int columns = repeat.value("columns", 0);
    const int column = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : index;
    return {start[0] + column * step[0], start[1] + row * step[1]};
}

} // namespace

void Blueprints::Place::fail(const std::string& fault) const {
    throw base::Failure(fmt::format("{}: {}", text, fault));
}

const json& Blueprints::layout(const std::string& path) {
    // Nothing is stored when resolving throws. Entries of a std::map stay where they are, so
    // references handed out earlier survive later insertions.
    if (!m_resolvedLayouts.contains(path)) m_resolvedLayouts.emplace(path, resolve(parse(path), {path}));
    return m_resolvedLayouts.at(path);
}

const json& Blueprints::style(const std::string& name) {
    // Resolved as a widget that has nothing but this style, so the styles it builds on are applied
    // too.
    if (!m_resolvedStyles.contains(name)) m_resolvedStyles.emplace(name, resolve({{"style", name}}, {name}));
    return m_resolvedStyles.at(name);
}

const json& Blueprints::styles() {
    if (m_styles) return *m_styles;
    json styles = json::object();
    for (const std::string& path : m_files.list("styles")) {
        const json file = parse(path);
        for (const auto& [name, style] : file.items()) {
            // Names are shared by all the style files, so a repeated one fails instead of
            // depending on file order.
            if (!styles.emplace(name, style).second) Place{path}.fail(fmt::format("style \"{}\" exists already", name));
        }
    }
    // Stored only when all the files have been merged, so a failure leaves no half-filled set
    // behind. The styles are kept as written; apply() expands them where they are used.
    return m_styles.emplace(std::move(styles));
}

json Blueprints::parse(const std::string& path) const {
    const auto text = m_files.read(path);
    if (!text) Place{path}.fail("no such layout");
    try {
        return json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::exception& error) {
        Place{path}.fail(error.what());
    }
}

json Blueprints::resolve(const json& description, const Place& place) {
    // Included files and styles are applied to this same widget, so it keeps the place where it
    // was described, not theirs.
    json widget = {{kPlace, place.text}};
    apply(widget, description, place);
    return widget;
}

void Blueprints::apply(json& widget, const json& description, const Place& place) {
    if (!description.is_object()) place.fail("a widget must be an object");
    if (place.depth > kMaxDepth) place.fail("styles or includes go round in a circle");
    try {
        // The order matters: parts are looked up among the children that includes and styles
        // brought, before the description adds its own.
        applyBases(widget, description, place);
        const json parts = description.value("parts", json::object());
        for (const auto& [name, change] : parts.items()) applyPart(widget, name, change, place);
        for (const auto& [key, value] : description.items()) {
            if (key == "include" || key == "style" || key == "parts") continue;
            // Null removes an inherited key. As this is tested first, a null "children" drops the
            // whole inherited list.
            if (value.is_null()) {
                widget.erase(key);
            } else if (key == "children") {
                addChildren(widget, value, place);
            } else {
                widget[key] = value;
            }
        }
    } catch (const json::exception& error) {
        place.fail(error.what());
    }
}

void Blueprints::applyBases(json& widget, const json& description, const Place& place) {
    // The include goes first and the styles follow in their listed order, so a later style
    // overrides an earlier one and both override the include.
    if (description.contains("include")) {
        const auto path = description["include"].get<std::string>();
        apply(widget, parse(path), place / path);
    }
    // A single name iterates as a list of one.
    for (const json& entry : description.value("style", json())) {
        const auto name = entry.get<std::string>();
        if (!styles().contains(name)) place.fail(fmt::format("unknown style \"{}\"", name));
        apply(widget, styles()[name], place / name);
    }
}

void Blueprints::applyPart(json& widget, const std::string& name, const json& change, const Place& place) {
    const auto [siblings, index] = findPart(widget, name);
    if (!siblings) place.fail(fmt::format("unknown part \"{}\"", name));
    if (change.is_null()) {
        siblings->erase(index);
    } else {
        // The change is a full description applied to the finished part, so it may bring styles,
        // children and parts of its own.
        apply((*siblings)[index], change, place / name);
    }
}

void Blueprints::addChildren(json& widget, const json& children, const Place& place) {
    if (!children.is_array()) place.fail("\"children\" must be a list");
    // emplace() leaves an existing list alone, so these children follow the inherited ones.
    json& siblings = *widget.emplace("children", json::array()).first;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Place childPlace = place / fmt::format("children[{}]", index);
        if (children[index].contains("repeat")) {
            addRepeated(siblings, children[index], childPlace);
        } else {
            siblings.push_back(resolve(children[index], childPlace));
        }
    }
}

void Blueprints::addRepeated(json& siblings, json description, const Place& place) {
    const json repeat = description["repeat"];
    // Left in, the key would be copied into the widgets as an ordinary one.
    description.erase("repeat");
    for (const auto& [key, value] : repeat.items()) {
        if (key != "count" && key != "each" && key != "step" && key != "columns" && key != "tagStep") {
            place.fail(fmt::format("unknown key \"{}\" in \"repeat\"", key));
        }
    }
    const json each = repeat.value("each", json::array());
    // The count may differ from the list: with 2 entries and a count of 5, the last three widgets
    // have no differences, and entries beyond the count are ignored.
    const int count = repeat.value("count", static_cast<int>(each.size()));
    for (int index = 0; index < count; ++index) {
        const json difference = std::cmp_less(index, each.size()) ? each[index] : json::object();
        json widget = resolve(varied(description, difference), place);
        // Position and tag are worked out after resolving, so that a start that comes from a style
        // counts too. An entry's own position is taken as it stands.
        if (!difference.contains("at")) widget["at"] = repeatedPosition(widget, repeat, index);
        if (!difference.contains("tag") && widget.contains("tag")) {
            // A tag of 100 with the default step gives 100, 101, 102. An entry with its own tag
            // still uses up its index, so the widget after it does not move down a number.
            widget["tag"] = widget["tag"].get<int>() + index * repeat.value("tagStep", 1);
        }
        // Inner repeats were expanded by resolve() and have filled in their own marks, so this
        // number reaches only the marks outside them. Counting starts at 1.
        fillInNumber(widget, std::to_string(index + 1));
        siblings.push_back(std::move(widget));
    }
}

} // namespace gui
