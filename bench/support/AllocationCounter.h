#pragma once

// Counts the program's heap allocations, so a benchmark can report how many one iteration makes.
namespace bench {
long Allocations();
}
