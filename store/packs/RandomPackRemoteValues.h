#pragma once

// The remote record of a daily pack: its stock and its four kind rates (percent).
struct RandomPackRemoteValues {
    int stock = 0;
    int playerDropRate = 0;
    int boosterDropRate = 0;
    int cashDropRate = 0;
    int goldDropRate = 0;
};
