/*
 * Registers the factories that turn the component entries of a figure template into components on
 * a game object. Factories that depend on another component or a link check it first and report a
 * bad template through Fail. The order of entries matters, since an Animator has to be in place
 * before the components that look it up on its object.
 */
#include "court/figures/FigureComponents.h"

#include "court/figures/AnimatorFigureAnimator.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/PlayerAnimationEventController.h"
#include "court/figures/Player_InCourt.h"
#include "court/figures/StandingIdleBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using engine::BuildLinks;
using engine::DataReader;
using engine::GameObject;

// Every figure of a kind plays the same graph: it is read once and shared.
class GraphCache {
public:
    explicit GraphCache(engine::ResourceLoader& content) : content_(content) {}

    std::shared_ptr<const engine::anim::AnimatorGraph> Get(const std::string& name) {
        auto it = graphs_.find(name);
        // The first request for "run" loads "anim/run" and stores the graph under "run"; the next
        // one returns the stored graph without loading.
        if (it == graphs_.end())
            it = graphs_.emplace(name, engine::anim::AnimatorGraph::FromJson(*content_.Load("anim/" + name), name)).first;
        return it->second;
    }

private:
    engine::ResourceLoader& content_;
    // Entries are never dropped, so a graph stays in memory as long as the cache does, even when
    // no figure uses it.
    std::map<std::string, std::shared_ptr<const engine::anim::AnimatorGraph>, std::less<>> graphs_;
};

} // namespace

void RegisterFigureComponents(engine::ComponentRegistry& registry, engine::ResourceLoader& content) {
    // The Animator factory captures this shared pointer, which keeps the cache alive after this
    // function returns.
    auto graphs = std::make_shared<GraphCache>(content);
    registry.Register("Animator", [graphs](GameObject& object, const DataReader& fields, const BuildLinks&) {
        object.AddComponent<engine::anim::Animator>(graphs->Get(fields["graph"].String()));
    });
    registry.Register("AnimatorFigureAnimator", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto* animator = object.GetComponent<engine::anim::Animator>();
        // The animator is dereferenced next without another check, so this relies on Fail not
        // returning.
        if (!animator) fields.Fail("needs an Animator listed before it on the same object");
        object.AddComponent<AnimatorFigureAnimator>(*animator);
    });
    registry.Register("StandingIdleBehaviour", [](GameObject& object, const DataReader& fields, const BuildLinks&) {
        auto* animator = object.GetComponent<engine::anim::Animator>();
        if (!animator) fields.Fail("needs an Animator listed before it on the same object");
        const DataReader state = fields["state"];
        // A negative index means the graph has no state of that name, so a misspelt name is
        // reported on its own field while the template is being built.
        if (animator->graph().StateIndex(state.String()) < 0) state.Fail("no such state in the animator's graph");
        auto& behaviour = object.AddComponent<StandingIdleBehaviour>();
        behaviour.animator = animator;
        behaviour.stateName = state.String();
    });
    registry.Register("Player_InCourt", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<Player_InCourt>();
    });
    registry.Register("PlayerAnimationController", [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
        auto& controller = object.AddComponent<PlayerAnimationController>();
        // The field is optional: without it the controller keeps its default animatedBall.
        if (fields.Has("animatedBall")) controller.animatedBall = &links.Require(fields["animatedBall"]);
    });
    registry.Register("PlayerAnimationEventController",
                      [](GameObject& object, const DataReader& fields, const BuildLinks& links) {
                          // The root's components are made before its children's, so its figure component is there.
                          auto* figure = links.Require(fields["playerInCourt"]).GetComponent<Player_InCourt>();
                          // The link may lead to an existing object that lacks the component, so
                          // finding the object is not enough.
                          if (!figure) fields["playerInCourt"].Fail("the linked object has no Player_InCourt");
                          object.AddComponent<PlayerAnimationEventController>().playerInCourt = figure;
                      });
}
