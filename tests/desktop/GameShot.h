#pragma once

#include "engine/desktop/FrameImage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qvtest {

// The game run in its window for a number of fixed frames, playing an input script when given one;
// its last frame as it wrote it. Its saves go to dataDir when given (a save left there is loaded),
// else to a fresh folder.
inline engine::desktop::FrameImage Screenshot(long frames, const std::string& script = "",
                                              const std::filesystem::path& dataDir = {}) {
    qvtest::TempDir dir;
    const auto shot = dir / "shot.png";
    std::string command = std::string(QV_APP_BINARY) + " --frames " + std::to_string(frames) + " --screenshot " +
                          shot.string() + " --data-dir " + (dataDir.empty() ? dir / "data" : dataDir).string();
    if (!script.empty()) {
        std::FILE* file = std::fopen((dir / "taps.script").c_str(), "w");
        std::fputs(script.c_str(), file);
        std::fclose(file);
        command += " --script " + (dir / "taps.script").string();
    }
    command += " > " + (dir / "log.txt").string() + " 2>&1";
    engine::desktop::FrameImage image;
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command << " failed";
        return image;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        ADD_FAILURE() << "no readable screenshot from " << command;
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

} // namespace qvtest
