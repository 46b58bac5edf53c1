#pragma once

// The lane a panel or popup asks for; Original means the item's own configured lane.
enum class QueueType : int { Original = 0, Main = 1, Sub = 2, Popup = 3 };

// Order within a lane, smaller first.
enum class QueuePriority : int {
    Tutorial = -2,
    Highest_Internal = -1,
    Highest = 0,
    High = 1,
    Normal = 2,
    Low = 3,
    Lowest = 4,
};
