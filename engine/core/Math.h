#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;

// v's place between x0 and x1, clamped to that range, carried to the same place between y0 and y1;
// y0 when the range is empty (x0 = x1).
inline float Remap(float x0, float x1, float y0, float y1, float v) {
    if (x0 == x1) return y0;
    return y0 + (y1 - y0) * std::clamp((v - x0) / (x1 - x0), 0.0f, 1.0f);
}

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend bool operator==(Vector3, Vector3) = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // The unit vector in this direction; zero stays zero.
    Vector3 Normalized() const {
        float length = Length();
        return length > 1e-12f ? *this / length : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // From `from` towards `to` by at most maxDistance, never past `to`.
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
        const Vector3 delta = to - from;
        const float length = delta.Length();
        if (length == 0 || length <= maxDistance) return to;
        return from + delta / length * maxDistance;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    friend bool operator==(Quaternion, Quaternion) = default;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates a vector by this (unit) rotation.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 1e-12f ? Quaternion{x / n, y / n, z / n, w / n} : Quaternion{};
    }

    static Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        float half = degrees * kDegToRad * 0.5f, s = std::sin(half);
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }
    // Rotation by z, then x, then y degrees, the usual order for authored angles.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
    }
    // The rotation whose forward (+z) looks along `forward` with `up` kept as near up as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0}) {
        Vector3 f = forward.Normalized();
        if (f == Vector3{}) return {};
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r == Vector3{}) r = Vector3::Cross({0, 0, 1}, f).Normalized();
        Vector3 u = Vector3::Cross(f, r);
        float trace = r.x + u.y + f.z;
        Quaternion q;
        if (trace > 0) {
            float s = std::sqrt(trace + 1.0f) * 2;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q.Normalized();
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (cosom < 0) {
            cosom = -cosom;
            b = {-b.x, -b.y, -b.z, -b.w};
        }
        float k0 = 1 - t, k1 = t;
        if (cosom < 0.9995f) {
            float omega = std::acos(std::clamp(cosom, -1.0f, 1.0f)), sinom = std::sin(omega);
            k0 = std::sin((1 - t) * omega) / sinom;
            k1 = std::sin(t * omega) / sinom;
        }
        return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}
            .Normalized();
    }
};

// A linear RGBA colour, each channel 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(Color, Color) = default;
};

} // namespace engine
