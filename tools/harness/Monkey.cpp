/*
 * Drives the game with random input and checks it after each move. Play repeats an action, a
 * random number of frames and a check, and its seconds run down only for turns that end in the
 * monkey's own scene. The choices are drawn from one seeded generator, so a draw that is added or
 * moved changes the rest of the run. CheckTheGame throws at a fault, a standstill or a player
 * outside the map; otherwise, if there is a player, it mixes the place, the coins and the frame
 * number into the digest, by which runs can be compared.
 */
#include "harness/Monkey.h"

#include <fmt/core.h>

#include <bit>
#include <map>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameConstants.h"
#include "game/core/GameSingleton.h"
#include "game/core/Popups.h"
#include "game/modes/selection/UiPreGamePlay.h"
#include "game/screens/home/HomeViewController.h"
#include "game/world/GameController.h"
#include "harness/World.h"
#include "services/Providers.h"
#include "services/local/HouseAdNetwork.h"

namespace harness {
namespace {

using namespace game;
using input::TouchPhase;

constexpr int kStrayFinger = 7;
constexpr float kLongestAbsence = 600;  ///< Seconds away from its scene before the monkey counts as stuck.
constexpr float kMapMargin = 30;        ///< A fall is caught a little below the map.

template <class T>
std::vector<Ref<T>> AllInScene() {
    std::vector<Ref<T>> all;
    for (const Object* root : scenes::Roots()) {
        if (root->IsActive()) std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(all));
    }
    return all;
}

}  // namespace

// The fault count at this moment is the baseline, so earlier faults are not held against this
// monkey.
Monkey::Monkey(Harness& game, uint64_t seed, std::optional<GameMode> mode)
    : _game(game), _random(seed), _mode(mode), _faults(FaultCount()) {}

void Monkey::Play(float seconds) {
    for (float absent = 0; seconds > 0;) {
        const double before = Time::Now(Clock::Real);
        // Away from its scene the monkey tries to return on about one turn in four, and plays on
        // where it is on the others.
        if (!IsInOwnScene() && _random.Index(4) == 0) {
            FindTheWayBack();
        } else {
            Act();
        }
        _game.Step(_random.Int(1, 20));
        CheckTheGame();

        const auto spent = static_cast<float>(Time::Now(Clock::Real) - before);
        // A turn is judged by where it ends: in the own scene it clears the absence, and its whole
        // time comes off the seconds.
        absent = IsInOwnScene() ? 0 : absent + spent;
        if (absent == 0) seconds -= spent;
        if (absent > kLongestAbsence) throw Failure("there is no way out of " + scenes::ActiveName());
    }
}

bool Monkey::IsInOwnScene() const {
    return scenes::ActiveName() == (_mode ? ToString(*_mode) : GameConstants::HOME_SCENE);
}

Vec2 Monkey::RandomPixel() {
    // Both are drawn before the call, because C++ leaves the order of evaluating function
    // arguments open, and a swap would change the run.
    const float x = _random.Value(), y = _random.Value();
    return App().screenSize * Vec2(x, y);
}

void Monkey::Act() {
    // The limits are running totals, so a chance is the gap to the limit before: 68 after 48 gives
    // the stick 20 in 100. A roll of 97 without a GameController falls through to the pause, as do
    // the rolls from 98 up.
    const int roll = _random.Int(0, 99);
    if (roll < 38) return TapAWidget();
    if (roll < 48) return PokeTheScreen();
    if (roll < 68) return PushTheStick();
    if (roll < 80) return VisitATrigger();
    if (roll < 90) return _game.Back();
    if (roll < 93) return SpoilAnAd();
    if (roll < 95) return _game.Type(std::to_string(_random.Int(-20, 120)));
    if (roll < 97) return _game.Wait(3.2f);  // Long enough for an ad's reward.
    // A power of two from 256 up, made in 64 bits because the shift can go beyond the range of an
    // int.
    if (roll < 98 && GameController::Instance()) return AddCoins(int64_t{1} << _random.Int(8, 32));
    // The app must be resumed before the next action, since input to a paused app throws.
    _game.Pause();
    _game.Wait(_random.Float(0, 40));
    _game.Resume();
}

void Monkey::TapAWidget() {
    std::vector<Ref<ui::Selectable>> widgets = AllInScene<ui::Selectable>();
    // Drawn once for the whole call, not for each widget, so the number of widgets does not affect
    // how many draws are made.
    const bool mayLeave = _random.Index(25) == 0;
    std::erase_if(widgets, [&](const auto& widget) {
        const Object& object = widget->GetObject();
        const bool leaves = object.name == "homeButton" || object.name == "btnSelect";
        return (leaves && !mayLeave) || !WhyUntouchable(object).empty();
    });
    if (widgets.empty()) return;
    // The filter above has dropped widgets without a pixel. It is read once, since the first tap
    // may already remove the widget.
    const Vec2 pixel = *PixelOf(_random.Pick(widgets)->GetObject());
    // An impatient player taps again while the first tap is still being answered.
    for (int taps = _random.Index(5) == 0 ? 3 : 1; taps > 0; --taps) _game.Drag(pixel, pixel, 0);
}

void Monkey::PokeTheScreen() {
    const Vec2 pixel = RandomPixel();
    if (_random.Index(2) == 0) return _game.Drag(pixel, RandomPixel(), _random.Float(0, 0.4f));
    // This finger stays down through whatever comes next.
    _game.Touch(kStrayFinger, input::FindFinger(kStrayFinger) ? TouchPhase::Up : TouchPhase::Down, pixel);
}

void Monkey::PushTheStick() {
    const auto* joystick = scenes::Find<ui::Joystick>();
    if (!joystick || !WhyUntouchable(joystick->GetObject()).empty()) return;
    _game.Stick(_random.Index(5) == 0 ? Vec2(0) : Normalized(_random.InsideUnitCircle()));
    _game.Wait(_random.Float(0.1f, 2));
}

void Monkey::VisitATrigger() {
    if (!GameSingleton::Instance()->thirdPersonController || HasPopupBeingShown() || FullScreenAd()) return;
    // One of each name first, so that the hundred slots do not crowd out the one keypad.
    std::map<std::string, std::vector<Vec3>> places;
    for (const auto& collider : AllInScene<Collider>()) {
        if (collider->isTrigger && !collider->HasTag(tags::kDeadZone)) {
            places[collider->GetObject().name].push_back(collider->Position());
        }
    }
    if (places.empty()) return;
    auto& named = std::next(places.begin(), _random.Index(places.size()))->second;
    // Where no ground is found near the trigger, the player stays put and the turn is spent.
    if (const auto ground = nav::SamplePosition(_random.Pick(named), 12)) Warp(*ground + kUp);
}

void Monkey::SpoilAnAd() {
    // The cast throws std::bad_cast if the ads come from another kind of network.
    auto& network = dynamic_cast<services::HouseAdNetwork&>(*services::TheProviders().ads);
    auto& failures = _random.Index(2) == 0 ? network.failLoads : network.failDisplays;
    const auto format = static_cast<services::AdFormat>(_random.Index(services::kAdFormatCount));
    // Three times in four this clears the switch, so an earlier failure does not last for good.
    failures[format] = _random.Index(4) == 0;
}

// Takes a single step of the way, and Play calls it again while the monkey is still away. Whatever
// is open is closed first, since it would be in the way of the rest.
void Monkey::FindTheWayBack() {
    if (HasPopupBeingShown() || FullScreenAd()) return _game.Back();
    if (auto* selection = scenes::Find<UiPreGamePlay>()) {
        selection->OnClickPlay(ToString(*_mode));
    } else if (const auto hud = GameSingleton::Instance()->homeViewController) {
        hud->BackHome();
    }
}

void Monkey::CheckTheGame() {
    const auto fail = [](const std::string& what) {
        throw Failure(fmt::format("{} in {} at frame {}", what, scenes::ActiveName(), Time::Frame()));
    };
    if (FaultCount() != _faults) fail("a fault");

    const auto isFrozen = [] { return Time::Delta() == 0 && !HasPopupBeingShown() && !FullScreenAd(); };
    // A short standstill is let pass: the loop steps up to three frames and fails only if time
    // still has not moved after them.
    for (int frames = 0; isFrozen(); ++frames, _game.Step()) {
        if (frames == 3) fail("the game stands still with nothing open");
    }

    Object* player = GameSingleton::Instance()->thirdPersonController ? scenes::FindByTag(tags::kPlayer) : nullptr;
    if (!player) return;
    // The bounds are measured again only for a different player object, which spares a search of
    // the whole scene on each check.
    if (std::exchange(_player, player) != player) {
        _map = {};
        for (const auto& wall : AllInScene<Collider>()) {
            const Layer layer = wall->GetObject().layer;
            if (layer == layers::kBoundary || layer == layers::kWall) _map = _map.Joined(wall->WorldBounds());
        }
        _map.min.y -= kMapMargin;
    }
    const Vec3 place = player->Position();
    // Written as a negated equality so that a distance of NaN fails as well.
    if (!(_map.DistanceTo(place) == 0)) fail(fmt::format("the player is at {}, {}, {}", place.x, place.y, place.z));
    // The exact bits are hashed, so even a tiny drift in position can show. Unsigned overflow
    // wraps by definition.
    for (int axis = 0; axis < 3; ++axis) _digest = _digest * 1'000'003 + std::bit_cast<uint32_t>(place[axis]);
    // Unsigned, since a spoiled save may hold the most coins there can be.
    _digest += static_cast<uint64_t>(Coins()) + static_cast<uint64_t>(Time::Frame());
}

}  // namespace harness
