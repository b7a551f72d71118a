/*
 * Turns target texts into objects of the running scene, and objects into places, pixels and
 * reasons why a touch would miss them. FindAll collects the active matches and ranks them, and
 * Find takes the first. For objects on a canvas the ranking uses WhyUntouchable, the test that
 * Harness makes before a tap, so Find prefers what Tap can reach.
 */
#include "harness/Target.h"

#include <fmt/core.h>

#include "engine/core/App.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Container.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"

namespace harness {
namespace {

/// "Coin (2)" and "Coin(Clone)" are both "Coin".
std::string_view WithoutCopySuffix(std::string_view name) {
    // "Coin (2)" is cut to "Coin " here, and the next line drops the space. Without an opening
    // bracket rfind gives npos, which keeps the whole name.
    if (name.ends_with(')')) name = name.substr(0, name.rfind('('));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

/// The path may leave out objects between those that it names, such as a popup's window and rows.
bool PathEndsWith(const Object* object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0, so the whole path is the name.
    const std::string_view name = path.substr(slash + 1);
    if (object->name != name && WithoutCopySuffix(object->name) != name) return false;
    if (slash == path.npos) return true;
    // The search goes on past an ancestor that fits by name but lacks the rest of the path above
    // it.
    for (const Object* ancestor = object->Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (PathEndsWith(ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

bool Matches(const Object& object, std::string_view target) {
    // The target must not be empty, which FindAll sees to. Its first character chooses the kind of
    // match: "$12" is the object whose Id is 12.
    const std::string_view rest = target.substr(1);
    switch (target.front()) {
        case '@': return object.tag == rest;
        case '$': return std::to_string(object.Id()) == rest;
        case '#':
            return std::ranges::any_of(object.Components(), [&](const auto& owned) {
                const Component& component = *owned;
                return game::ShortTypeName(typeid(component)) == rest;
            });
        default: return PathEndsWith(&object, target);
    }
}

void CollectMatches(const std::vector<Object*>& objects, std::string_view target, std::vector<Object*>& matches) {
    for (Object* object : objects) {
        // Skipping an inactive object skips everything below it too.
        if (!object->IsActive()) continue;
        if (Matches(*object, target)) matches.push_back(object);
        CollectMatches(object->Children(), target, matches);
    }
}

const ui::Canvas* CanvasOf(const Object& object) {
    return object.GetInParents<ui::Canvas>();
}

/// Lower is better.
auto RankOf(const Object& object, const Object* player) {
    const ui::Canvas* canvas = CanvasOf(object);
    const bool onScreen = canvas && canvas->mode == ui::CanvasMode::Screen;
    const Vec2 pixel = onScreen ? ui::ScreenCentre(object) : Vec2(0);
    // Compared from left to right, with false before true: for canvas objects, touchable ones come
    // first, then shown ones. A sorting order of 10 gives -10 and so beats 5. Objects that are not
    // on a screen canvas go by their distance to the player, the others by greater y and then
    // smaller x.
    return std::tuple(canvas && !WhyUntouchable(object).empty(), canvas && !ui::IsShown(object),
                      onScreen ? -canvas->sortingOrder : 0,
                      player && !onScreen ? Distance(PlaceOf(object), player->Position()) : 0, -pixel.y, pixel.x);
}

}  // namespace

std::vector<Object*> FindAll(std::string_view target) {
    if (target.empty()) throw Failure("a target is needed");
    std::vector<Object*> matches;
    CollectMatches(scenes::Roots(), target, matches);
    if (matches.size() < 2) return matches;

    const Object* player = scenes::FindByTag(game::tags::kPlayer);
    std::vector<std::pair<decltype(RankOf(*player, player)), Object*>> ranked;
    for (Object* match : matches) ranked.emplace_back(RankOf(*match, player), match);
    // Only the ranks are compared, and ties stay in scene order. Comparing the pointers too would
    // make the result depend on memory addresses.
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(ranked, matches.begin(), [](const auto& entry) { return entry.second; });
    return matches;
}

Object& Find(std::string_view target) {
    const std::vector<Object*> matches = FindAll(target);
    if (matches.empty()) throw Failure(fmt::format("no active object matches {}", target));
    return *matches.front();
}

bool IsVisible(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* container = above->Get<ui::Container>();
        // A container that is still opening or closing, on the object or above it, is enough to
        // make it not visible.
        if (container && container->State() != ui::Visibility::Visible) return false;
    }
    return CanvasOf(object) ? ui::IsShown(object) : object.IsActive();
}

bool IsVisible(std::string_view target) {
    // Any match will do, not just the one that Find would return.
    return std::ranges::any_of(FindAll(target), [](const Object* match) { return IsVisible(*match); });
}

std::vector<std::string> TextsOf(const Object& object) {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& label : object.GetAllInChildren<ui::Text>()) {
        if (label->IsLive() && !label->text.empty() && ui::IsShown(label->GetObject())) texts.push_back(label->text);
    }
    return texts;
}

Vec3 PlaceOf(const Object& object) {
    const ui::Canvas* canvas = CanvasOf(object);
    // Widgets of one canvas share its place, so distance does not tell them apart.
    return canvas ? canvas->Position() : object.Position();
}

std::optional<Vec2> PixelOf(const Object& object) {
    if (CanvasOf(object)) {
        const std::optional<Rect> rect = ui::ScreenRect(object);
        return rect ? std::optional(rect->Centre()) : std::nullopt;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Collider* collider = object.Get<Collider>();
    const Vec3 point = camera->WorldToScreen(collider ? object.ToWorld(collider->centre) : object.Position());
    // A point behind the camera can also project to screen coordinates, so the depth decides
    // whether there is a pixel.
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

// An empty answer means that nothing stands in the way of a touch. World objects are tested only
// against the widgets in front of them, not against each other.
std::string WhyUntouchable(const Object& object) {
    const std::optional<Vec2> pixel = PixelOf(object);
    if (!pixel || !Rect{{0, 0}, App().screenSize}.Contains(*pixel)) return "is off screen";
    const bool isUi = CanvasOf(object) != nullptr;
    if (isUi && !ui::IsShown(object)) return "is hidden";

    const ui::Widget* widget = ui::WidgetAt(*pixel);
    if (!widget) return isUi ? "takes no touch" : "";
    const Object& hit = widget->GetObject();
    // A label is reached through its button, but a button is not reached through the panel behind it.
    const bool reached = hit.IsUnder(object) || (object.IsUnder(hit) && !object.Get<ui::Widget>());
    return reached || (!isUi && ui::TouchRouter::LetsWorldThrough(*widget)) ? "" : "is covered by " + hit.Path();
}

}  // namespace harness
