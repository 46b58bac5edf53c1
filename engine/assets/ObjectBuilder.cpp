/*
 * Turns a list of authored JSON objects into scene objects in two passes. The first creates the
 * whole tree with names, tags and placement, and queues each object with its reader; the second
 * goes through that queue and adds meshes, colliders, bodies and game components, whose factories
 * can look up objects by path through TreeLinks. Roots stay inactive throughout, and Activate
 * later gives them their authored state. An exception in either pass destroys the roots made so
 * far and goes on to the caller.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Scene.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Rigidbody.h"

#include <utility>

namespace engine {

namespace {

Color ReadColor(const DataReader& node, const nlohmann::json& palette) {
    if (node.Node().is_string()) {
        const std::string name = node.String();
        if (name.empty() || name.front() != '$') node.Fail("expected a colour list or \"$name\"");
        const auto it = palette.find(name.substr(1));
        if (it == palette.end()) node.Fail("no colour \"" + name.substr(1) + "\" in the palette");
        // The new reader starts with an empty path and carries the palette name in its file label,
        // so a bad channel is reported as, for example, "court palette $red: [1]: 2 is out of
        // range 0 to 1".
        return ReadColor(DataReader(*it, node.File() + " palette " + name), palette);
    }
    const std::size_t n = node.Size();
    if (n != 3 && n != 4) node.Fail("expected 3 or 4 colour channels");
    return {node.At(0).Float(0, 1), node.At(1).Float(0, 1), node.At(2).Float(0, 1), n == 4 ? node.At(3).Float(0, 1) : 1.0f};
}

PrimitiveShape ReadShape(const DataReader& node) {
    static const std::pair<const char*, PrimitiveShape> kShapes[] = {
        {"Box", PrimitiveShape::Box},         {"Sphere", PrimitiveShape::Sphere}, {"Cylinder", PrimitiveShape::Cylinder},
        {"Capsule", PrimitiveShape::Capsule}, {"Plane", PrimitiveShape::Plane},   {"Torus", PrimitiveShape::Torus}};
    const std::string name = node.String();
    for (const auto& [text, shape] : kShapes)
        if (name == text) return shape;
    node.Fail("unknown shape \"" + name + "\"");
}

void AddCollider(GameObject& object, const DataReader& node) {
    const std::string type = node["type"].String();
    Collider* collider = nullptr;
    if (type == "Sphere") {
        auto& c = object.AddComponent<SphereCollider>();
        c.radius = node.FloatOr("radius", c.radius);
        collider = &c;
    } else if (type == "Capsule") {
        auto& c = object.AddComponent<CapsuleCollider>();
        c.radius = node.FloatOr("radius", c.radius);
        c.height = node.FloatOr("height", c.height);
        collider = &c;
    } else if (type == "Box") {
        auto& c = object.AddComponent<BoxCollider>();
        c.size = node.VectorOr("size", c.size);
        collider = &c;
    } else if (type == "Plane") {
        auto& c = object.AddComponent<PlaneCollider>();
        // A plane has two extents, so [10, 4] gives sizeX 10 and sizeZ 4; without the field the
        // component keeps its own.
        if (node.Has("size")) {
            const DataReader size = node["size"];
            size.ExpectSize(2);
            c.sizeX = size.At(0).Float(0);
            c.sizeZ = size.At(1).Float(0);
        }
        collider = &c;
    } else {
        node["type"].Fail("unknown collider type \"" + type + "\"");
    }
    // Every branch above has set the pointer or thrown, so the shared fields can be written
    // without a null test.
    collider->center = node.VectorOr("center", {});
    collider->SetTrigger(node.BoolOr("isTrigger", false));
    // Absent bounciness becomes 0, while absent friction leaves the material's own value.
    collider->material.bounciness = node.Has("bounciness") ? node["bounciness"].Float(0, 1) : 0.0f;
    collider->material.friction = node.Has("friction") ? node["friction"].Float(0) : collider->material.friction;
    collider->layer = node.IntOr("layer", 0, 0, 31);
}

void AddRigidbody(GameObject& object, const DataReader& node) {
    auto& body = object.AddComponent<Rigidbody>();
    // The lower limit rules out zero and negative masses; an absent mass leaves the body's own.
    if (node.Has("mass")) body.SetMass(node["mass"].Float(0.001f));
    body.SetKinematic(node.BoolOr("isKinematic", false));
    body.SetDetectCollisions(node.BoolOr("detectCollisions", true));
    body.SetUseGravity(node.BoolOr("useGravity", true));
    body.SetCollisionDetectionMode(node.BoolOr("continuous", false) ? CollisionDetectionMode::Continuous
                                                                   : CollisionDetectionMode::Discrete);
    if (node.Has("maxAngularVelocity")) body.SetMaxAngularVelocity(node["maxAngularVelocity"].Float(0));
}

// An object waiting for the second pass; the reader is a copy but still points into the caller's
// JSON.
struct Pending {
    GameObject* object;
    DataReader node;
};

// The first root named by the path's first segment answers for the whole path: for
// "Hoop/ThrowTarget" the root Hoop is asked for "ThrowTarget". A later root of the same name is
// not tried.
class TreeLinks : public BuildLinks {
public:
    explicit TreeLinks(const std::vector<GameObject*>& roots) : roots_(roots) {}
    GameObject* Find(std::string_view path) const override {
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : roots_)
            if (root->name() == rootName)
                return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        return nullptr;
    }

private:
    const std::vector<GameObject*>& roots_;
};

std::string PathOf(const GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

} // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, const ComponentRegistry& registry) : scene_(scene), registry_(registry) {}

BuiltObjects ObjectBuilder::Build(const DataReader& objects, GameObject* parent, const nlohmann::json& palette) const {
    BuiltObjects built;
    std::vector<Pending> pending;
    try {
        // First every object, so that components can link to any of them.
        auto create = [&](auto& self, const DataReader& node, GameObject* under) -> void {
            GameObject& object = scene_.CreateGameObject(node["name"].String(), under);
            // Only entries of the list itself come here, as children get a freshly made object as
            // under. The root is switched off before any component is added, and listed at once so
            // that a bad field further down still gets it destroyed.
            if (under == parent) {
                object.SetActive(false);
                built.roots.push_back(&object);
                built.rootsActive.push_back(node.BoolOr("active", true));
            } else {
                // A child can take its authored flag now, because its inactive root keeps it from
                // running.
                object.SetActive(node.BoolOr("active", true));
            }
            object.SetTag(node.StringOr("tag", object.tag()));
            object.localPosition = node.VectorOr("position", {});
            const Vector3 euler = node.VectorOr("rotation", {});
            object.localRotation = Quaternion::Euler(euler.x, euler.y, euler.z);
            object.localScale = node.VectorOr("scale", {1, 1, 1});
            // Queued before its children, so the second pass meets a parent before what lies below
            // it.
            pending.push_back({&object, node});
            if (node.Has("children")) {
                const DataReader children = node["children"];
                for (std::size_t i = 0; i < children.Size(); ++i) self(self, children.At(i), &object);
            }
        };
        for (std::size_t i = 0; i < objects.Size(); ++i) create(create, objects.At(i), parent);

        const TreeLinks links(built.roots);
        // A factory can find any object of the tree, but one later in the queue has not yet had
        // its own mesh, colliders, body or components added.
        for (const Pending& p : pending) {
            GameObject& object = *p.object;
            const DataReader& node = p.node;
            if (node.Has("mesh")) {
                const DataReader mesh = node["mesh"];
                auto& m = object.AddComponent<PrimitiveMesh>();
                m.shape = ReadShape(mesh["shape"]);
                m.size = mesh.VectorOr("size", m.size);
                if (mesh.Has("color")) m.color = ReadColor(mesh["color"], palette);
            }
            if (node.Has("colliders")) {
                const DataReader colliders = node["colliders"];
                for (std::size_t i = 0; i < colliders.Size(); ++i) AddCollider(object, colliders.At(i));
            }
            // Comes before the game components, so a factory finds the authored colliders and body
            // already on its own object.
            if (node.Has("rigidbody")) AddRigidbody(object, node["rigidbody"]);
            if (node.Has("components")) {
                const DataReader components = node["components"];
                for (std::size_t i = 0; i < components.Size(); ++i) {
                    const DataReader fields = components.At(i);
                    const std::string type = fields["type"].String();
                    const ComponentRegistry::Factory* factory = registry_.Find(type);
                    if (!factory) {
                        std::string problem = fields.File() + ": object \"" + PathOf(object) +
                                              "\": unknown component type \"" + type + "\" (nothing registered it)";
                        Log::Error(problem);
                        built.problems.push_back(std::move(problem));
                        continue;
                    }
                    (*factory)(object, fields, links);
                }
            }
        }
    } catch (...) {
        // Destroying the roots takes the objects below them along; a parent passed in is left
        // alone.
        for (GameObject* root : built.roots) scene_.DestroyImmediate(*root);
        throw;
    }
    return built;
}

// Index i pairs a root with its authored flag, so one authored inactive stays off. The pointers
// are raw, so call this while the roots still exist.
void ObjectBuilder::Activate(const BuiltObjects& built) {
    for (std::size_t i = 0; i < built.roots.size(); ++i) built.roots[i]->SetActive(built.rootsActive[i]);
}

} // namespace engine
