/*
 * Turns the words of a script's step into conditions that can be observed again and again.
 * ParseCondition picks a parser from the table by the first word; the parser takes its arguments
 * at once, so a malformed step throws a StepError before anything is observed, and returns a
 * closure that looks at the game afresh on each call. Each observation says whether the condition
 * holds, describes what was seen, and may mark its subject as not found, which negation relies on.
 * The state of the level is the exception to looking afresh: WatchLevel records it from events, so
 * it must be called before the events that matter.
 */
#include "pilot/conditions.h"

#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "pilot/damage_ledger.h"
#include "pilot/game_state.h"
#include "pilot/pilot.h"
#include "pilot/scene_search.h"
#include "platform/assets/schema.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/text.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/picture_rate.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/text/text_mesh.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

namespace {

using Comparison = std::function<Observation(const std::string& actual)>;

/// "OPERATOR VALUE", which compares numbers when both sides are numbers, and texts otherwise.
Comparison ParseComparison(Words& words) {
    // The operator has to come off the words before the value, which the capture below takes.
    const std::string relation = words.TakeText();
    if (!List<std::string>{"=", "!=", "<", "<=", ">", ">="}.Contains(relation)) {
        throw StepError("expected one of = != < <= > >=, not '" + relation + "'");
    }
    // The order is reduced to one sign, which must occur in the operator: 3 against "<= 5" gives
    // '<', which "<=" contains. "!=" is handled apart because it contains '=' and would otherwise
    // hold for equal values. Comparing as numbers matters for 10 and 9, since as text "10" comes
    // before "9".
    return [relation, expected = words.TakeText()](const std::string& actual) -> Observation {
        const auto left = Text::ParseDouble(actual);
        const auto right = Text::ParseDouble(expected);
        const std::partial_ordering order = left && right ? *left <=> *right : actual <=> expected;
        const char sign = order < 0 ? '<' : order > 0 ? '>' : '=';
        return {relation == "!=" ? sign != '=' : relation.find(sign) != std::string::npos, "it is '" + actual + "'"};
    };
}

// Tries the listed types one after another and formats the field through the accessor that is
// found. The result stays empty if the schema has no such field under any of them, which lets the
// caller try other kinds.
template <class... Types>
std::optional<std::string> FormatField(const Schema& schema, const std::string& name) {
    std::optional<std::string> text;
    const auto format = [&](const auto& accessor) {
        if (accessor) text = Text::Format("{}", accessor->get());
    };
    (format(schema.FindAccessor<Types>(name)), ...);
    return text;
}

// "enabled" is answered by the component itself before its schema is asked, so a described field
// of that name would not be reached. Flags are read apart from the numbers to give the words
// "true" and "false", which scripts compare as text.
std::string ReadField(Component& component, const std::string& name) {
    if (name == "enabled") return component.IsEnabled() ? "true" : "false";
    const Schema schema = Schema::Of(component);
    if (const auto flag = schema.FindAccessor<bool>(name)) return flag->get() ? "true" : "false";
    if (const auto text = FormatField<int, std::int64_t, float, double, std::string>(schema, name)) return *text;
    // A sound reads as its file's name, so that a script can tell which piece of music is on.
    if (const auto clip = schema.FindAccessor<Shared<AudioClip>>(name)) {
        const Shared<AudioClip> value = clip->get();
        return value ? value->GetName() : "none";
    }
    // A wrong field name ends the step with an error instead of reading as a condition that does
    // not hold yet. This can only show on observation, since the schema comes from the live
    // component.
    throw StepError(component.GetType().name + " describes no flag, number, text or sound '" + name + "'");
}

Condition SceneIsOpen(Words& words) {
    return [name = words.TakeText()]() -> Observation {
        const std::string& open = SceneManager::GetActiveSceneName();
        return {open == name, "the scene is '" + open + "'"};
    };
}

Condition ScreenIsReady(Words& words) {
    return [name = words.TakeText()]() -> Observation {
        // The manager's existence is checked first, so that a scene without one reads as having no
        // open screen.
        const Ref<ScreenBase> current =
            ScreenManager::Exists() ? ScreenManager::GetInstance().GetCurrentScreen() : nullptr;
        if (!current) return {false, "no screen is open"};
        if (current->GetName() != name) return {false, "the current screen is " + current->GetName()};
        // An empty obstacle means that nothing stands in the way; otherwise its text becomes the
        // explanation.
        const std::string obstacle = FindObstacle(*current);
        return {obstacle.empty(), obstacle.empty() ? "it is the current screen" : obstacle};
    };
}

Condition ObjectIsActive(Words& words) {
    return [path = words.TakeText()]() -> Observation {
        const List<Ref<GameObject>> objects = FindObjects(path);
        // The last value marks the object as not found, so that "not active" fails for a missing
        // object instead of holding.
        if (objects.empty()) return {false, "there is no such object", false};
        // Several objects may match the path, and one active among them is enough.
        const bool isActive =
            std::ranges::any_of(objects, [](const auto& each) { return each->IsActiveInHierarchy(); });
        return {isActive, isActive ? "it is active" : "it is inactive"};
    };
}

Condition ObjectExists(Words& words) {
    return [path = words.TakeText()]() -> Observation {
        const int count = FindObjects(path).Count();
        // Absence is a plain answer here and is not marked as not found, unlike in the conditions
        // that need the object to say anything about it.
        return {count > 0, count > 0 ? Text::Format("{} such objects are there", count) : "there is no such object"};
    };
}

Condition ObjectIsTappable(Words& words) {
    return [path = words.TakeText()]() -> Observation {
        // Checked before aiming, so that a missing object is told apart from one that is merely
        // covered or out of reach.
        if (FindObjects(path).empty()) return {false, "there is no such object", false};
        const Aim aim = AimAt(path);
        return {aim.obstacle.empty(), aim.obstacle.empty() ? "it can be tapped" : aim.obstacle};
    };
}

Condition TextIsShown(Words& words) {
    return [part = words.TakeText()]() -> Observation {
        List<std::string> shown;
        for (const Ref<TextMesh>& mesh : FindObjectsOfType<TextMesh>()) {
            // The middle of the text decides: a text whose centre lies off the screen is passed
            // over even if an edge of it still shows.
            if (!mesh->IsEnabled() || !IsOnScreen(mesh->GetBounds().center, mesh->GetGameObject().GetLayer())) continue;
            if (Text::Contains(mesh->GetText(), part)) return {true, mesh->GetPath() + " shows it"};
            // Kept only for the message, which lists what was on the screen when no text matched.
            shown.push_back(mesh->GetText());
        }
        return {false, "the screen shows '" + Text::Join(shown, "', '") + "'"};
    };
}

/// A point of a renderer that lies off the screen, if any does. The corners of a box that leans toward the camera
/// would reach beyond what it draws, so particles are tested one by one, as squares facing the camera.
std::optional<Vector3> FindPointOffScreen(const Renderer& renderer) {
    const int layer = renderer.GetGameObject().GetLayer();
    List<Vector3> points;
    if (const auto* system = dynamic_cast<const ParticleSystem*>(&renderer)) {
        const Transform& transform = system->GetTransform();
        const bool isLocal = system->simulationSpace == SimulationSpace::Local;
        const Vector3 scale = transform.GetLossyScale();
        // Particles simulated in local space grow with their object, here by its largest axis:
        // under a scale of (1, 2, 1), a size of 0.5 gives a half size of 0.5. In world space the
        // size is taken as it is.
        const float scaling = isLocal ? std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) : 1;
        const Quaternion facing = Camera::GetMain() ? Camera::GetMain()->GetTransform().GetRotation() : Quaternion{};
        for (const Particle& particle : system->GetParticles()) {
            const Vector3 middle = isLocal ? transform.TransformPoint(particle.position) : particle.position;
            const float half = particle.size * scaling / 2;
            // Each particle gives four points, half a size from its middle along the camera's own
            // right, left, up and down.
            for (const Vector3 side : {Vector3::right, Vector3::left, Vector3::up, Vector3::down}) {
                points.push_back(middle + facing * side * half);
            }
        }
    } else {
        const Bounds box = renderer.GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner's number choose the sides in x, y and z: corner 5,
            // binary 101, is right, down and forward, or (1, -1, 1).
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            points.push_back(box.center + Vector3::Scale(box.extents, sign));
        }
    }
    const auto off = std::ranges::find_if(points, [layer](Vector3 point) { return !IsOnScreen(point, layer); });
    // A particle system without particles gives no points, and so counts as having nothing off the
    // screen.
    return off == points.end() ? std::nullopt : std::optional{*off};
}

Condition ObjectIsInView(Words& words) {
    return [path = words.TakeText()]() -> Observation {
        const List<Ref<GameObject>> objects = FindObjects(path);
        if (objects.empty()) return {false, "there is no such object", false};
        int drawn = 0;
        for (const Ref<GameObject>& object : objects) {
            if (!object->IsActiveInHierarchy()) continue;
            for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
                if (!renderer->IsEnabled()) continue;
                ++drawn;
                // The first point found outside settles the answer for all the objects, and its
                // renderer and position go into the message.
                if (const auto point = FindPointOffScreen(*renderer)) {
                    return {false, Text::Format("{} reaches off the screen at ({:.2f}, {:.2f}, {:.2f})",
                                                renderer->GetPath(), point->x, point->y, point->z)};
                }
            }
        }
        // Without a single enabled renderer the condition fails, so an object that is hidden does
        // not pass for one in full view.
        return {drawn > 0, drawn > 0 ? "it is all on the screen" : "nothing of it is drawn"};
    };
}

Condition FieldCompares(Words& words) {
    const MemberPath path(words.TakeText());
    return [path, compare = ParseComparison(words)]() -> Observation {
        // Looked up on each observation, so the condition may be parsed before the component
        // exists and follows one that replaces it.
        const Ref<Component> component = path.FindComponent();
        if (!component) return {false, "there is no such component", false};
        return compare(ReadField(*component, path.member));
    };
}

Condition PreferenceCompares(Words& words) {
    const std::string key = words.TakeText();
    // The comparison is optional: a key alone asks only whether the preference is set, which the
    // empty function stands for below.
    const Comparison compare = words.IsEmpty() ? nullptr : ParseComparison(words);
    return [key, compare]() -> Observation {
        const std::optional<std::string> value = ReadPreference(key);
        // A preference that is not set fails whatever the operator, so even "!= 3" does not hold
        // for it.
        if (!value) return {false, "it is not set"};
        return compare ? compare(*value) : Observation{true, "it is '" + *value + "'"};
    };
}

Condition ScrambledPreferenceCompares(Words& words) {
    const std::string key = words.TakeText();
    return [key, compare = ParseComparison(words)]() -> Observation {
        // Asked first because the getter's default would otherwise be compared as if it had been
        // stored.
        if (!PrefsStore::HasScrambledKey(key)) return {false, "it is not set"};
        return compare(PrefsStore::GetScrambledString(key, ""));
    };
}

Condition LevelIs(Words& words) {
    const std::string expected = words.TakeText();
    // Checked while parsing, since a misspelt state would otherwise just never hold.
    if (!List<std::string>{"waiting", "running", "won", "lost", "left", "over"}.Contains(expected)) {
        throw StepError("a level is waiting, running, won, lost, left or over, not '" + expected + "'");
    }
    // Calling WatchLevel while parsing starts the recording. The reference, not a copy, is
    // captured, so each observation sees the latest state.
    return [expected, &progress = WatchLevel()]() -> Observation {
        const bool isOver = progress != "waiting" && progress != "running";
        return {expected == "over" ? isOver : progress == expected, "the level is " + progress};
    };
}

Condition DamageCompares(Words& words) {
    // The source is optional and comes before the operator, as in "from SOURCE > 5".
    const std::string source = words.Accept("from") ? words.TakeText() : "";
    return [source, compare = ParseComparison(words)]() -> Observation {
        // The comparison sees the loss rounded to two decimals, so 0.004 reads as "0.00" and
        // equals 0.
        return compare(Text::Format("{:.2f}", DamageLedger::Get().Lost(source)));
    };
}

Condition GameHasQuit(Words&) {
    return []() -> Observation {
        return {Engine::IsQuitRequested(), Engine::IsQuitRequested() ? "the game has quit" : "the game goes on"};
    };
}

Condition PicturesAreThinned(Words&) {
    return []() -> Observation {
        const bool isThinned = PictureRate::IsThinned();
        return {isThinned, isThinned ? "a window draws every second picture" : "a window draws every picture"};
    };
}

Condition PictureStandsStill(Words&) {
    return []() -> Observation {
        const bool isStill = PictureRate::IsStill();
        return {isStill,
                isStill ? "a window draws one picture in four" : "a window draws more than one picture in four"};
    };
}

Condition PictureIs(Words& words) {
    // The size is read once, while parsing; width and height must both match exactly.
    return [size = ReadScreenSize(words.TakeText())]() -> Observation {
        const int width = Screen::GetWidth(), height = Screen::GetHeight();
        return {std::pair(width, height) == size, Text::Format("the picture is {}x{}", width, height)};
    };
}

Condition Negation(Words& words) {
    return [condition = ParseCondition(words)] {
        Observation observation = condition();
        // The opposite holds only for a subject that was found. With "not active", an inactive
        // object passes, while an active or a missing one fails. The mark is passed on unchanged,
        // so a double negation of a missing object fails too.
        observation.holds = observation.isFound && !observation.holds;
        return observation;
    };
}

/// Takes the errors that it matches off the run's faults.
Condition ErrorIsLogged(Words& words) {
    return [part = words.TakeText()]() -> Observation {
        // Observing has an effect: matched errors move from the unexpected ones to the count of
        // expected ones, so a second observation holds only if another such error has been logged
        // since.
        const int matched =
            ErrorLog::unexpected.RemoveIf([&](const std::string& error) { return Text::Contains(error, part); });
        ErrorLog::expected += matched;
        if (matched > 0) return {true, Text::Format("{} such errors were logged", matched)};
        return {false, Text::Format("the errors not yet expected are '{}'", Text::Join(ErrorLog::unexpected, "', '"))};
    };
}

// A step's first word selects the parser, which gets the words that follow. A new condition needs
// an entry here to be reachable from a script.
constexpr std::pair<std::string_view, Condition (*)(Words&)> conditions[] = {
    {"active", ObjectIsActive},
    {"damage", DamageCompares},
    {"exists", ObjectExists},  // active or not
    {"field", FieldCompares},
    {"inview", ObjectIsInView},
    {"level", LevelIs},
    {"logged", ErrorIsLogged},
    {"not", Negation},
    {"picture", PictureIs},
    {"scrambled", ScrambledPreferenceCompares},
    {"pref", PreferenceCompares},
    {"quit", GameHasQuit},
    {"scene", SceneIsOpen},
    {"screen", ScreenIsReady},
    {"still", PictureStandsStill},
    {"tappable", ObjectIsTappable},
    {"text", TextIsShown},
    {"thinned", PicturesAreThinned},
};

}  // namespace

// The level's state alone does not tell a win from its countdown.
const std::string& WatchLevel() {
    // Lives as long as the program, so the references that conditions hold stay valid, and its
    // address serves as the key of the subscriptions.
    static std::string progress;
    // Empty only before the first call, so the handlers are added once however many conditions
    // ask. Events before that call go unseen: a level already running reads as "waiting" until the
    // next event.
    if (!progress.empty()) return progress;
    progress = "waiting";
    // The latest event decides, and loading any scene puts a finished level back to "waiting".
    SceneManager::OnSceneLoaded.Add(&progress, [] { progress = "waiting"; });
    LevelManager::OnLevelStarted.Add(&progress, [] { progress = "running"; });
    LevelManager::OnResultsSaved.Add(&progress, [] { progress = "won"; });
    LevelManager::OnLevelCompleted.Add(&progress, [] { progress = "lost"; });
    LevelManager::OnPlayStopped.Add(&progress, [] { progress = "left"; });
    return progress;
}

Condition ParseCondition(Words& words) {
    for (const auto& [name, parse] : conditions) {
        // Accepting the name also takes it off the words, so the parser starts at its own
        // arguments. "not" comes back here with the rest, which lets it wrap any other condition.
        if (words.Accept(name)) return parse(words);
    }
    // No entry accepted the word, so it is still there to be quoted in the error.
    throw StepError("there is no condition '" + words.TakeText() + "'");
}
