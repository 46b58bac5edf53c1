#pragma once

// Parts of a screen that its owner switches along with itself: the owner calls InitOnEnable when it
// is enabled or opened, InitOnDisable when it is disabled or closed.
class IInitOnEnable {
public:
    virtual ~IInitOnEnable() = default;
    virtual void InitOnEnable() = 0;
};

class IInitOnDisable {
public:
    virtual ~IInitOnDisable() = default;
    virtual void InitOnDisable() = 0;
};
