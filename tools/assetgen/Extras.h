#pragma once
// The builders that write files other than sheets: fonts, sounds, particles, skeletons, and the
// hole previews. Each returns false (with a message) when it cannot write its output.
#include <string>
#include <vector>

#include "Ground.h"
#include "Palette.h"

namespace assetgen {

// "GodoB.ttf" (the font file copied), its licence, and the bitmap fonts "font0.fnt" and
// "font0_outline.fnt" (AngelCode text format, base size 48) with their page images.
bool buildFonts(const std::string& fontPath, const std::string& licencePath, const std::string& outDir);
// Every sound recipe of the file, synthesised and encoded as Ogg Vorbis "<name>.ogg".
bool buildSounds(const std::string& recipes, const std::string& outDir, int threads);
// Particle property lists and their textures.
bool buildParticles(const std::string& defs, const std::string& outDir, const Palette& ui);
// Skeleton (.json) + atlas (.atlas) + page image for every skeleton definition.
bool buildSkeletons(const std::string& defs, const std::string& outDir, const Palette& ui);
// One picture per course of its first hole laid out piece by piece.
bool writeHolePreviews(const std::vector<GroundTheme>& themes, const std::string& dir);

}  // namespace assetgen
