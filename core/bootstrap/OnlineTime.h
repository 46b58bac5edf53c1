#pragma once

// The clock corrected to online time.
class OnlineTime {
public:
    static void Init();
};
