/*
 * Expands the shared JSON form into a plain tree. ExpandFile settles a file's parameters and
 * substitutes names and styles, and only then does Expand resolve "use" and build the children. A
 * used template goes through the same steps by way of ExpandUse, and Apply lays the using node
 * over the result. Parsed files and finished styles are kept in two globals until ResetTreeForm.
 * Values are never edited in place: each change builds a new one that keeps a place to blame.
 */
#include "engine/assets/tree_form.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace ferro {
namespace {

using Members = std::vector<Json::Member>;

// Counts templates used within templates, not levels of the tree: children are expanded at the
// depth of their parent.
constexpr int kMaxUseDepth = 32;

// Parsed but not yet expanded, since each use may bring other arguments.
StringMap<Json> files;
// Empty until the first call of FindStyle.
std::optional<StringMap<Json>> styles;

Members MembersOf(const Json& object) {
    return {object.Members().begin(), object.Members().end()};
}

std::vector<Json> ChildrenOf(const Json& node) {
    const Json* children = node.Find("children");
    return children ? std::vector(children->Items().begin(), children->Items().end()) : std::vector<Json>();
}

// A replaced member keeps its position, and a new one goes last.
Json With(const Json& object, std::string_view key, Json value) {
    Members members = MembersOf(object);
    const auto found = std::ranges::find(members, key, &Json::Member::key);
    if (found == members.end()) {
        members.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
    return object.WithMembers(std::move(members));
}

Json Without(const Json& object, std::initializer_list<std::string_view> keys) {
    Members members = MembersOf(object);
    std::erase_if(members, [&](const Json::Member& member) { return std::ranges::count(keys, member.key); });
    return object.WithMembers(std::move(members));
}

// Objects merge member by member, null removes a member, and anything else replaces.
Json Merge(const Json& base, const Json& over) {
    if (!base.IsObject() || !over.IsObject()) return over;
    // Starts from the members of `base` but takes the place of `over`, so that an error about the
    // merged object points at the changes.
    Json result = over.WithMembers(MembersOf(base));
    for (const auto& [key, value] : over.Members()) {
        const Json* old = base.Find(key);
        // With {"size": {"x": 1, "y": 2}, "tint": "red"} as base, {"size": {"y": 5}, "tint": null}
        // gives {"size": {"x": 1, "y": 5}}. A value without an old counterpart is taken as it is,
        // including nulls inside it.
        result = value.IsNull() ? Without(result, {key}) : With(result, key, old ? Merge(*old, value) : value);
    }
    return result;
}

const Json& Lookup(const Json& reference, std::string_view name, const Members& params) {
    const auto param = std::ranges::find(params, name, &Json::Member::key);
    // Parameters come first, so one of them hides a style of the same name.
    const Json* value = param != params.end() ? &param->value : FindStyle(name);
    if (!value) reference.Fail(fmt::format("\"{}\" is neither a parameter nor a style", name));
    return *value;
}

// Returns `value` itself where nothing changes, so that every use of a template shares its data.
Json Substitute(const Json& value, const Members& params) {
    if (value.IsString() && value.String().starts_with('$')) {
        const std::string name = value.String().substr(1);
        // A doubled sign stands for itself: "$$5" becomes the text "$5", while "$5" would look up
        // the name "5". What a lookup returns is not substituted again.
        return name.starts_with('$') ? value.WithString(name) : Lookup(value, name, params);
    }
    Json result = value;
    if (value.IsArray()) {
        std::vector<Json> items;
        for (const Json& item : value.Items()) items.push_back(Substitute(item, params));
        result = value.WithItems(std::move(items));
    } else if (value.IsObject()) {
        Members members = MembersOf(value);
        // Runs before the style is looked at, so "style" may itself be given by a parameter.
        for (Json::Member& member : members) member.value = Substitute(member.value, params);
        result = value.WithMembers(std::move(members));
        if (const Json* style = result.Find("style")) {
            result =
                Merge(style->IsString() ? Lookup(*style, style->String(), {}) : *style, Without(result, {"style"}));
        }
    }
    // Lists and objects were rebuilt above even if nothing in them changed, so the hash has to
    // tell.
    return result.Hash() == value.Hash() ? value : result;
}

Json Expand(const Json& node, int depth);

// Checks the arguments against the declared parameters, gives each parameter its value and expands
// the rest of the content with them. `arguments` may be null, and then the fallbacks apply.
Json ExpandFile(const Json& content, const Json* arguments, int depth) {
    const Json* declared = content.Find("params");
    if (arguments) {
        for (const auto& [key, value] : arguments->Members()) {
            if (!declared || !declared->Find(key)) value.Fail(fmt::format("the template has no parameter \"{}\"", key));
        }
    }
    Members params;
    if (declared) {
        for (const auto& [key, fallback] : declared->Members()) {
            const Json* given = arguments ? arguments->Find(key) : nullptr;
            // A fallback may refer to the parameters declared above it: with {"a": 1, "b": "$a"}
            // and an argument of 5 for "a", "b" is 5 as well. Given arguments were already
            // substituted along with the node that wrote them.
            params.push_back({key, given ? *given : Substitute(fallback, params)});
        }
    }
    return Expand(Substitute(Without(content, {"params"}), params), depth);
}

Json ExpandUse(std::string_view name, const Json* arguments, int depth) {
    auto file = files.find(name);
    if (file == files.end()) {
        const std::string path = TemplateFile(name);
        file = files.emplace(name, Json::Parse(Assets::ReadFile(path), path)).first;
    }
    // A copy, because the entry may be erased on the next line. It shares the data, so it is
    // cheap.
    const Json content = file->second;
    // A scene is large and read once per visit: keeping it would only cost memory.
    if (name.starts_with("Scenes/")) files.erase(file);
    const Json tree = ExpandFile(content, arguments, depth);
    if (content.Find("name")) return tree;
    // An unnamed template is called after the last part of its path: "Heroes/Brask" gives "Brask".
    // Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole name is used. The
    // test reads the file and not the tree, whose name may come from a template used inside.
    return With(tree, "name", tree.WithString(std::string(name.substr(name.rfind('/') + 1))));
}

// A copy is either changes to the node or a placement: [x, y, z], then optionally the yaw and the scale.
Json MakeCopy(const Json& node, const Json& copy) {
    if (!copy.IsArray()) return Merge(node, copy);
    const auto numbers = copy.Items();
    if (numbers.size() < 3 || numbers.size() > 5) copy.Fail("expected [x, y, z], then optionally a yaw and a scale");
    // [1, 0, 2, 90] sets "at" to [1, 0, 2] and "turn" to 90. A scale can only follow a yaw.
    Json result = With(node, "at", copy.WithItems({numbers.begin(), numbers.begin() + 3}));
    if (numbers.size() > 3) result = With(result, "turn", numbers[3]);
    return numbers.size() > 4 ? With(result, "scale", numbers[4]) : result;
}

// A list among the children is flattened, so a parameter can supply several siblings at once.
void AppendExpanded(std::vector<Json>& siblings, const Json& child, int depth) {
    if (child.IsArray()) {
        for (const Json& item : child.Items()) AppendExpanded(siblings, item, depth);
    } else if (const Json* copies = child.Find("copies")) {
        const Json node = Without(child, {"copies"});
        if (copies->IsNumber()) {
            if (copies->Integer() < 0 || copies->Integer() > 10'000) copies->Fail("the number is out of range");
            // Expanded once and repeated, so the copies share their data. Zero leaves the node
            // out.
            siblings.insert(siblings.end(), size_t(copies->Integer()), Expand(node, depth));
        } else {
            // Changes are merged before the expansion, so a copy may alter even "use" or "with".
            for (const Json& copy : copies->Items()) siblings.push_back(Expand(MakeCopy(node, copy), depth));
        }
    } else {
        siblings.push_back(Expand(child, depth));
    }
}

// Appends the child indices that lead to the nearest descendant of this name, and returns that descendant.
std::optional<Json> FindRoute(const Json& root, std::string_view name, std::vector<size_t>& route) {
    // Searches level by level, so the nearest match wins, and the first of its level among equals.
    // The root itself is not tested. Starting from the given `route` lets a second search continue
    // the first: from {1}, a match at child 0 of child 2 gives {1, 2, 0}.
    std::deque<std::pair<Json, std::vector<size_t>>> queue{{root, route}};
    for (; !queue.empty(); queue.pop_front()) {
        const std::vector<Json> children = ChildrenOf(queue.front().first);
        for (size_t i = 0; i < children.size(); ++i) {
            std::vector<size_t> next = queue.front().second;
            next.push_back(i);
            if (const Json* own = children[i].Find("name"); own && own->String() == name) {
                route = next;
                return children[i];
            }
            queue.emplace_back(children[i], std::move(next));
        }
    }
    return {};
}

Json Apply(const Json& base, const Json& changes, int depth);

// Rebuilds each node between the root and the target, since none can be changed in place. For the
// route {2, 0}, child 2 is replaced by a version of itself whose child 0 has the changes.
Json ApplyAt(const Json& node, std::span<const size_t> route, const Json& changes, int depth) {
    if (route.empty()) return Apply(node, changes, depth);
    std::vector<Json> children = ChildrenOf(node);
    // An override of null removes the object from its parent.
    if (route.size() == 1 && changes.IsNull()) {
        children.erase(children.begin() + ptrdiff_t(route[0]));
    } else {
        children[route[0]] = ApplyAt(children[route[0]], route.subspan(1), changes, depth);
    }
    return With(node, "children", node.WithItems(std::move(children)));
}

// Lays `changes` over an expanded tree: fields and components merge, children are appended.
Json Apply(const Json& base, const Json& changes, int depth) {
    Json result = Merge(base, Without(changes, {"children", "override"}));
    if (const Json* added = changes.Find("children")) {
        std::vector<Json> children = ChildrenOf(base);
        for (const Json& child : added->Items()) AppendExpanded(children, child, depth);
        result = With(result, "children", added->WithItems(std::move(children)));
    }
    // Comes after the children are appended, so that overrides can reach those too. Each one
    // searches the result of the one before, because a removal shifts the indices.
    if (const Json* overrides = changes.Find("override")) {
        for (const auto& [path, inner] : overrides->Members()) {
            std::vector<size_t> route;
            std::optional<Json> target = result;
            // "Body/Arm" finds the nearest "Body" and then the nearest "Arm" below it; levels in
            // between may be left out.
            for (const std::string_view name : Split(path, '/')) {
                target = FindRoute(*target, name, route);
                if (!target) inner.Fail(fmt::format("there is no object \"{}\" to override", path));
            }
            result = ApplyAt(result, route, inner, depth);
        }
    }
    return result;
}

Json Expand(const Json& node, int depth) {
    const Json* use = node.Find("use");
    // Laying the node over an empty object sends its children through AppendExpanded, which
    // expands them.
    if (!use) return Apply(node.WithMembers({}), node, depth);
    if (depth > kMaxUseDepth) use->Fail("the template uses itself");
    // Checked here so that the error points at the "use" and not at the file that cannot be found.
    if (!files.contains(use->String()) && !Assets::Exists(TemplateFile(use->String()))) {
        use->Fail(fmt::format("there is no template \"{}\"", use->String()));
    }
    // Only the template goes one deeper. The node's own children and overrides were written
    // outside it and keep `depth`.
    return Apply(ExpandUse(use->String(), node.Find("with"), depth + 1), Without(node, {"use", "with"}), depth);
}

}  // namespace

std::string TemplateFile(std::string_view name) {
    return fmt::format("{}{}.json", name.starts_with("Screens/") || name.starts_with("Scenes/") ? "" : "Templates/",
                       name);
}

Json ExpandTree(const Json& tree) {
    // A tree at the top gets no arguments, so its parameters take their fallbacks.
    return ExpandFile(tree, nullptr, 0);
}

Json ExpandTemplate(std::string_view name) {
    return ExpandUse(name, nullptr, 0);
}

const Json* FindStyle(std::string_view name) {
    if (!styles) {
        styles.emplace();  // set first: a style may refer to the ones above it
        const Json file = Assets::LoadJson("Styles");
        for (const auto& [key, value] : file.Members()) styles->emplace(key, ApplyStyles(value));
    }
    const auto found = styles->find(name);
    return found != styles->end() ? &found->second : nullptr;
}

Json ApplyStyles(const Json& value) {
    return Substitute(value, {});
}

// Pointers from FindStyle must not be used after this. Trees that are already expanded stay valid,
// as they share ownership of their data.
void ResetTreeForm() {
    files.clear();
    styles.reset();
}

}  // namespace ferro
