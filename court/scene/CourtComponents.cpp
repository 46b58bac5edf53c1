/*
 * Turns the component entries of court scenes and templates into live components. Each registered
 * callback gets the object being built, a reader over the entry's fields and a resolver for links
 * to other objects; it adds the component and copies the fields into it. Where a field is
 * optional, its absence leaves the default that the component's class set. Enum fields are written
 * as names and looked up in tables, and an unknown name stops with an AssetError.
 * RegisterCourtComponents is the way in: it runs the four local groups, then the ball, camera and
 * figure registrations.
 */
#include "court/scene/CourtComponents.h"

#include "court/ball/Backboard.h"
#include "court/ball/BallComponents.h"
#include "court/ball/BallsManager.h"
#include "court/camera/CourtCameraComponents.h"
#include "court/ball/Hoop.h"
#include "court/ball/HoopManager.h"
#include "court/scene/Booster_InCourt.h"
#include "court/scene/MapReferenceManager.h"
#include "court/scene/MapScriptsInitter.h"
#include "court/scene/MapSlotPositionsHolder.h"
#include "court/scene/MapUpgradeMaterialUpdater.h"
#include "court/scene/PlayerRenderTextureController.h"
#include "court/moneytext/MoneyText.h"
#include "court/moneytext/MoneyTextRise.h"
#include "court/moneytext/MoneyTextSpawnPosition.h"
#include "engine/core/WorldText.h"
#include "court/ball/NetCloth.h"
#include "court/figures/FigureComponents.h"
#include "court/audio/BallCollisionSoundFxPlayerOnBackboard.h"
#include "court/audio/BallCollisionSoundFxPlayerOnGround.h"
#include "court/audio/BallCollisionSoundFxPlayerOnNet.h"
#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"
#include "court/audio/BoosterSoundController.h"
#include "court/audio/FxSoundType.h"
#include "court/audio/DunkSoundEventListenerInCourt.h"
#include "court/audio/MapAmbianceSoundFX.h"
#include "court/audio/SpectatorSoundFxPlayer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using engine::BuildLinks;
using engine::DataReader;
using engine::GameObject;

// An absent member gives an empty handle, which is what makes a link optional; a present one has
// to go through Require. A misspelt member name therefore isn't noticed here and looks the same as
// a link left out, so whoever uses the handle must be ready for an empty one.
engine::Handle<GameObject> LinkOr(const DataReader& fields, std::string_view member, const BuildLinks& links) {
    return fields.Has(member) ? engine::Handle<GameObject>(&links.Require(fields[member])) : engine::Handle<GameObject>();
}

// Searches the table from the top for an exact, case-sensitive match: "Rope" finds
// RimNetMaterial::Rope, while "rope" falls out of the loop and throws. The error carries the file,
// the field's path and the text found, so that the faulty entry can be located in the content.
template <typename E, std::size_t N>
E EnumNamed(const DataReader& field, const std::array<std::pair<E, std::string_view>, N>& names) {
    const std::string name = field.String();
    for (const auto& [value, text] : names)
        if (text == name) return value;
    throw engine::AssetError(field.File(), field.File() + ": " + field.Path() + ": unknown value \"" + name + "\"");
}

// Sounds use the shared kFxSoundTypeNames table rather than a local one, so a name added there is
// at once accepted by the sound fields below.
FxSoundType SoundNamed(const DataReader& field) { return EnumNamed(field, kFxSoundTypeNames); }

// The row count in these table types is written by hand and must follow the rows: one row too many
// doesn't compile, but one too few compiles and leaves a default entry without a name. Row order
// is free, since the lookup goes by text.
constexpr std::array<std::pair<BackboardMaterial, std::string_view>, 4> kBackboardMaterials{{
    {BackboardMaterial::ROCK, "ROCK"},
    {BackboardMaterial::METAL, "METAL"},
    {BackboardMaterial::PLEXI, "PLEXI"},
    {BackboardMaterial::WOOD, "WOOD"},
}};
constexpr std::array<std::pair<SoundFXPlacement, std::string_view>, 2> kSoundPlacements{{
    {SoundFXPlacement::UI, "UI"},
    {SoundFXPlacement::Court, "Court"},
}};
constexpr std::array<std::pair<GroundMaterial, std::string_view>, 2> kGroundMaterials{{
    {GroundMaterial::Concrete, "Concrete"},
    {GroundMaterial::Parquet, "Parquet"},
}};
constexpr std::array<std::pair<RimNetMaterial, std::string_view>, 2> kNetMaterials{{
    {RimNetMaterial::Chain, "Chain"},
    {RimNetMaterial::Rope, "Rope"},
}};
constexpr std::array<std::pair<RimColliderPosition, std::string_view>, 3> kRimPlaces{{
    {RimColliderPosition::Back, "Back"},
    {RimColliderPosition::Middle, "Middle"},
    {RimColliderPosition::Front, "Front"},
}};

// The links kept here are to objects, not to their components, so these callbacks don't depend on
// whether the linked object has already received its component.
void RegisterCourtSceneStart(engine::ComponentRegistry& registry) {
    registry.Register("MapScriptsInitter", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& initter = object.AddComponent<MapScriptsInitter>();
        initter.mapReferenceManager = LinkOr(fields, "mapReferenceManager", links);
        initter.mapSlotPositionsHolder = LinkOr(fields, "mapSlotPositionsHolder", links);
        initter.moneyTextSpawnPosition = LinkOr(fields, "moneyTextSpawnPosition", links);
        initter.mapAmbianceSoundFx = LinkOr(fields, "mapAmbianceSoundFx", links);
        initter.hoopManager = LinkOr(fields, "hoopManager", links);
        initter.dollyManager = LinkOr(fields, "dollyManager", links);
    });
    registry.Register("MapReferenceManager", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        object.AddComponent<MapReferenceManager>().ballsManagerObject = LinkOr(fields, "ballsManager", links);
    });
    registry.Register("MapSlotPositionsHolder", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& holder = object.AddComponent<MapSlotPositionsHolder>();
        // Read without a Has check, unlike the optional links. List order is kept, so entry 0 of
        // the scene's list becomes slotPositions[0], and reordering that list in the content
        // renumbers the slots.
        const DataReader places = fields["slotPositions"];
        for (std::size_t i = 0; i < places.Size(); ++i) holder.slotPositions.push_back(&links.Require(places.At(i)));
    });
    registry.Register("MoneyTextSpawnPosition", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<MoneyTextSpawnPosition>();
    });
    // The money texts' templates: the amount, its type and its rise.
    registry.Register("MoneyText", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<MoneyText>();
    });
    registry.Register("WorldText", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& text = object.AddComponent<engine::WorldText>();
        // The fallback is read from the component just added, so the default is defined once, in
        // the class, and not repeated here. The colours below and the rise's distance and seconds
        // work the same way.
        text.height = fields.FloatOr("height", text.height);
        // An absent colour keeps the fallback; a present one must have exactly four entries, so
        // alpha can't be left out. Channels are fractions from 0 to 1, not bytes: [1, 0.5, 0, 1]
        // is an opaque orange.
        const auto colour = [&fields](std::string_view member, engine::Color fallback) {
            if (!fields.Has(member)) return fallback;
            const DataReader c = fields[member];
            if (c.Size() != 4) c.Fail("expected [r, g, b, a]");
            return engine::Color{c.At(0).Float(0, 1), c.At(1).Float(0, 1), c.At(2).Float(0, 1), c.At(3).Float(0, 1)};
        };
        text.color = colour("color", text.color);
        text.outline = colour("outline", text.outline);
    });
    registry.Register("MoneyTextRise", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& rise = object.AddComponent<MoneyTextRise>();
        rise.distance = fields.FloatOr("distance", rise.distance);
        rise.seconds = fields.FloatOr("seconds", rise.seconds);
    });
}

constexpr std::array<std::pair<MapUpgradeType, std::string_view>, 3> kUpgradeParts{{
    {MapUpgradeType::FLOOR, "FLOOR"},
    {MapUpgradeType::SPECTATOR, "SPECTATOR"},
    {MapUpgradeType::HOOP, "HOOP"},
}};

// "dict" maps a level, written as a decimal key, to the materials that apply from it on.
void RegisterCourtVisuals(engine::ComponentRegistry& registry) {
    // All four links may be left out. Booster_InCourt checks each handle when it uses it: without
    // an effect that effect isn't played, and without a root bone the prop's own position is
    // taken.
    registry.Register("Booster_InCourt", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& show = object.AddComponent<Booster_InCourt>();
        show.spawnParticle = LinkOr(fields, "spawnParticle", links);
        show.despawnParticle = LinkOr(fields, "despawnParticle", links);
        show.rootBone = LinkOr(fields, "rootBone", links);
        show.boosterRoot = LinkOr(fields, "boosterRoot", links);
    });
    registry.Register("PlayerRenderTextureController", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& controller = object.AddComponent<PlayerRenderTextureController>();
        controller.shadowTransform = LinkOr(fields, "shadowTransform", links);
        // The lookup is made once, while the object is being built, so an animator added later
        // isn't picked up by this line.
        controller.animator = object.GetComponent<engine::anim::Animator>(); // listed before it, when the model moves
    });
    registry.Register("MapUpgradeMaterialUpdater", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& updater = object.AddComponent<MapUpgradeMaterialUpdater>();
        // No fallback is offered for the map, the part or the renderer, so an updater's entry has
        // to name all three.
        updater.map_Id = fields["map_Id"].Int();
        updater.mapUpgradeType = EnumNamed(fields["mapUpgradeType"], kUpgradeParts);
        updater.targetRenderer = engine::Handle<GameObject>(&links.Require(fields["targetRenderer"]));
        const DataReader dict = fields["dict"];
        // Checked before the loop because items() also accepts an array and hands out its indices
        // as keys; a plain list would then pass as levels 0, 1, 2 and so on.
        if (!dict.Node().is_object()) dict.Fail("expected an object from levels to material lists");
        for (const auto& [key, value] : dict.Node().items()) {
            // Taken before the key is parsed, so that a bad key can be reported on its own entry.
            const DataReader list = dict[key];
            int level = 0;
            try {
                std::size_t used = 0;
                level = std::stoi(key, &used);
                // std::stoi stops at the first character that doesn't fit and still succeeds, so
                // the whole key must have been used. "10" gives 10 with 2 of 2 characters used;
                // "10a" also gives 10, but with 2 of 3, and is refused. Keys without a leading
                // number or too large for an int make stoi throw by itself, and the catch below
                // turns all these cases into the same message.
                if (used != key.size()) throw std::invalid_argument(key);
            } catch (const std::exception&) {
                list.Fail("a level key must be a whole number");
            }
            // Both fields of an item are optional: {} becomes material index 0 with an empty asset
            // name. Keys that parse to the same number, such as "5" and "05", share one entry, and
            // the one read later replaces the other.
            updater.dict[level] = list.List<MaterialWithIndex>([](const DataReader& item) {
                return MaterialWithIndex{item.IntOr("materialIndex", 0, 0), item.StringOr("materialAssetName", "")};
            });
        }
    });
}

void RegisterBallsAndHoop(engine::ComponentRegistry& registry) {
    // A ball template is named by its file; the pools know it by an inactive object of that name.
    registry.Register("BallsManager", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& manager = object.AddComponent<BallsManager>();
        // Captures the object by reference, which holds because the helper is called only before
        // this callback returns. The stands become children of the manager's object.
        auto templateNamed = [&object](const DataReader& field) {
            GameObject& stand = object.scene().CreateGameObject(field.String(), &object);
            stand.SetActive(false);
            return &stand;
        };
        if (fields.Has("ballTemplate")) manager.ballTemplate = templateNamed(fields["ballTemplate"]);
        if (fields.Has("ball_fadedTemplate")) manager.ball_fadedTemplate = templateNamed(fields["ball_fadedTemplate"]);
        manager.hoopManagerObject = LinkOr(fields, "hoopManager", links);
    });
    registry.Register("HoopManager", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& hoop = object.AddComponent<HoopManager>();
        hoop.throwTargetPosition = LinkOr(fields, "throwTargetPosition", links);
    });
    registry.Register("NetCloth", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<NetCloth>();
    });
    // The net is built after the rim, so the hoop finds its net's cloth when it is enabled.
    registry.Register("Hoop", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& hoop = object.AddComponent<Hoop>();
        hoop.clothObject = LinkOr(fields, "cloth", links);
    });
    registry.Register("Backboard", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& backboard = object.AddComponent<Backboard>();
        // Without the field the component keeps its class's own position; the optional fields of
        // the sound components below follow the same rule.
        if (fields.Has("criticalBackboardParticlePosition"))
            backboard.criticalBackboardParticlePosition = fields["criticalBackboardParticlePosition"].Vector();
    });
}

void RegisterCourtSounds(engine::ComponentRegistry& registry) {
    registry.Register("BallCollisionSoundFxPlayerOnGround", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<BallCollisionSoundFxPlayerOnGround>();
    });
    registry.Register("BallCollisionSoundFxPlayerOnBackboard", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& player = object.AddComponent<BallCollisionSoundFxPlayerOnBackboard>();
        if (fields.Has("backboardMaterial")) player.backboardMaterial = EnumNamed(fields["backboardMaterial"], kBackboardMaterials);
        if (fields.Has("boxColliderSize")) player.boxColliderSize = fields["boxColliderSize"].Vector();
    });
    registry.Register("BallCollisionSoundFxPlayerOnNet", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& player = object.AddComponent<BallCollisionSoundFxPlayerOnNet>();
        if (fields.Has("rimNetMaterial")) player.rimNetMaterial = EnumNamed(fields["rimNetMaterial"], kNetMaterials);
    });
    // The rim's colliders are its children, named in the field with their place on the ring.
    registry.Register("BallCollisionSoundFxPlayerOnRim", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& player = object.AddComponent<BallCollisionSoundFxPlayerOnRim>();
        // The component stays on the object even without the field; it just gets no collider
        // entries from here.
        if (!fields.Has("collidersPositions")) return;
        const DataReader places = fields["collidersPositions"];
        for (const auto& [childName, place] : places.Node().items()) {
            GameObject* collider = object.Find(childName);
            if (!collider)
                throw engine::AssetError(fields.File(), fields.File() + ": " + places.Path() + ": no child \"" + childName + "\"");
            // The content names a child, but the map is keyed by that child's object id, which
            // exists only once the child has been built. With {"A": "Front"}, the id of child A is
            // stored with RimColliderPosition::Front. The children must therefore be in place
            // before this callback runs, and a name that finds no child throws instead of leaving
            // one collider without a place.
            player.collidersPositions[collider->GetObjectId()] = EnumNamed(places[childName], kRimPlaces);
        }
    });
    registry.Register("SpectatorSoundFxPlayer", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& player = object.AddComponent<SpectatorSoundFxPlayer>();
        if (fields.Has("spectatorClipName")) player.spectatorClipName = SoundNamed(fields["spectatorClipName"]);
    });
    registry.Register("DunkSoundEventListenerInCourt", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& listener = object.AddComponent<DunkSoundEventListenerInCourt>();
        if (fields.Has("groundMaterial")) listener.groundMaterial = EnumNamed(fields["groundMaterial"], kGroundMaterials);
    });
    registry.Register("MapAmbianceSoundFX", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& ambiance = object.AddComponent<MapAmbianceSoundFX>();
        if (fields.Has("clipName")) ambiance.clipName = SoundNamed(fields["clipName"]);
    });
    registry.Register("BoosterSoundController", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto& voice = object.AddComponent<BoosterSoundController>();
        // Despite its name this field holds a sound, looked up among the FxSoundType names, and
        // not a BoosterType. It is read without a Has check, whereas the placement may be left
        // out.
        voice.boosterType = SoundNamed(fields["boosterType"]);
        if (fields.Has("soundFxPlacement")) voice.soundFxPlacement = EnumNamed(fields["soundFxPlacement"], kSoundPlacements);
    });
}

} // namespace

// Has to run before a court scene or template is built from this registry, because the type names
// in the content are resolved through it. Only the figure registration receives the content
// loader.
void RegisterCourtComponents(engine::ComponentRegistry& registry, engine::ResourceLoader& content) {
    RegisterCourtSceneStart(registry);
    RegisterCourtVisuals(registry);
    RegisterBallsAndHoop(registry);
    RegisterCourtSounds(registry);
    RegisterBallComponents(registry);
    RegisterCourtCameraComponents(registry);
    RegisterFigureComponents(registry, content);
}
