#pragma once
// `golf --gallery DIR`: a picture of every screen and popup state of the game, reached the way a
// player reaches it (the visit's autoplay from the title, the scenes' own operations, the round's
// autoplay), drawn offscreen (SDL's offscreen driver, no window), and a contact sheet
// DIR/index.png with every picture small and named. The pictures are DIR/NN-<name>.png in the
// order of the entry table (Gallery.cpp). Each run plays on a new profile in a throw-away folder,
// on a virtual clock and a fixed seed, so two runs draw the same pictures.
#include <string>
#include <vector>

struct GalleryOptions {
    std::string dir;     // written into (made when missing)
    std::string assets;  // the generated asset tree
    int lang = 1;        // 0 Korean, 1 English, 2 Japanese, 3 Chinese; -1 all four, one subfolder each
    int width = 800;     // pixels of the pictures
    int height = 480;
};

namespace Gallery {
// One language in this process. False with a reason when the run could not start or a picture
// could not be written; entries that were not reached are listed in `missed` (also false).
bool run(const GalleryOptions& options, std::string& error, std::vector<std::string>& missed);
// Every language, each in its own process (`program` is this program) in DIR/<code>, at once.
bool runAll(const GalleryOptions& options, const std::string& program, std::string& error);
// Folder name of language `lang` under DIR for --lang all ("ko", "en", "ja", "zh").
const char* languageFolder(int lang);
// The entries' names in table order.
std::vector<std::string> entryNames();
}  // namespace Gallery
