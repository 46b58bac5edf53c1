/*
 * Builds the ball components from template data. RegisterBallComponents ties each template name to
 * a builder, which adds its component to the object and then overwrites the defaults with the
 * fields that are present. Only the ball builder checks its values and resolves a link to another
 * object.
 */
#include "court/ball/BallComponents.h"

#include "court/ball/Ball.h"
#include "court/ball/BallTrail.h"
#include "court/ball/Ball_Glower.h"
#include "court/ball/RigidbodyBallBody.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace {

using engine::BuildLinks;
using engine::DataReader;
using engine::GameObject;

void AddBall(GameObject& object, const DataReader& fields, const BuildLinks& links) {
    Ball& ball = object.AddComponent<Ball>();
    // The fallback is the new component's own default, so an absent field leaves it as it was.
    ball.angleRatio = fields.FloatOr("angleRatio", ball.angleRatio);
    ball.speedRatio = fields.FloatOr("speedRatio", ball.speedRatio);
    ball.rotationSpeedRatioMin = fields.FloatOr("rotationSpeedRatioMin", ball.rotationSpeedRatioMin);
    ball.rotationSpeedRatioMax = fields.FloatOr("rotationSpeedRatioMax", ball.rotationSpeedRatioMax);
    // The flight time divides by the speed ratio, and the spin is drawn from min to max.
    if (!(ball.speedRatio > 0)) fields["speedRatio"].Fail("must be above 0");
    // This runs after both reads, so a template that sets just one bound is checked against the
    // default of the other. Equal bounds pass: 2 and 2 leave a single possible spin ratio.
    if (ball.rotationSpeedRatioMax < ball.rotationSpeedRatioMin)
        fields["rotationSpeedRatioMax"].Fail("must not be below rotationSpeedRatioMin");
    // The glow is optional, and a ball without the field keeps its default pointer.
    if (fields.Has("critBallGlow")) ball.critBallGlow = &links.Require(fields["critBallGlow"]);
}

void AddTrail(GameObject& object, const DataReader& fields, const BuildLinks&) {
    BallTrail& trail = object.AddComponent<BallTrail>();
    trail.time = fields.FloatOr("time", trail.time);
    trail.minVertexDistance = fields.FloatOr("minVertexDistance", trail.minVertexDistance);
    trail.emitting = fields.BoolOr("emitting", trail.emitting);
}

void AddGlower(GameObject& object, const DataReader& fields, const BuildLinks&) {
    Ball_Glower& glower = object.AddComponent<Ball_Glower>();
    glower.timer = fields.FloatOr("timer", glower.timer);
    glower.scale = fields.VectorOr("scale", glower.scale);
}

} // namespace

void RegisterBallComponents(engine::ComponentRegistry& registry) {
    registry.Register("Ball", AddBall);
    // The body has no authored fields, so its builder ignores the reader and the links.
    registry.Register("RigidbodyBallBody", [](GameObject& object, const DataReader&, const BuildLinks&) {
        object.AddComponent<RigidbodyBallBody>();
    });
    registry.Register("BallTrail", AddTrail);
    registry.Register("Ball_Glower", AddGlower);
}
