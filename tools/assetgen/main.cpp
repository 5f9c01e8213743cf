// assetgen: writes the game's whole asset tree from the text sources under assets/.
//   assetgen [--src assets] [--out build/assets] [--font <ttf/ttc>] [--font-licence <file>] [--preview DIR]
// --src defaults to ./assets and --font to Debian's WenQuanYi Micro Hei; with only --preview the
// tree is written under DIR/tree.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"
#include "Extras.h"
#include "Ground.h"
#include "ObjectShapes.h"
#include "Palette.h"
#include "SheetBuilder.h"
#include "Util.h"

using namespace assetgen;

// Turns command-line options into one sequential build of the asset tree, where a failing step
// ends in exit code 1 and bad arguments in 2. Palettes are loaded first because the ground themes
// are built from them, and those themes then feed the sheet builder and the hole previews. Sounds
// are built on a separate thread while the main thread goes through sheets, fonts, particles and
// skeletons. Both sides must finish before the success flag is final, and only then may old files
// be deleted.
static int usage() {
    fprintf(stderr,
            "usage: assetgen [--src <assets dir>] [--out <output dir>] [--font <font file>] [--font-licence "
            "<file>]\n"
            "                [--preview <dir>] [--only ground]\n");
    return 2;
}

int main(int argc, char** argv) {
    std::string src = "assets", out, font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", licence,
                preview, only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances the loop's own index, so the value is not parsed again as an option. An option
        // that comes last yields an empty string.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--src")
            src = value();
        else if (a == "--out")
            out = value();
        else if (a == "--font")
            font = value();
        else if (a == "--font-licence")
            licence = value();
        else if (a == "--preview")
            preview = value();
        else if (a == "--only")
            only = value();
        else
            return usage();
    }
    // Also catches a trailing --src or --font, whose missing value has replaced the default with
    // an empty string.
    if (src.empty() || font.empty() || (out.empty() && preview.empty())) return usage();
    bool previewOnly = out.empty();
    if (previewOnly) out = preview + "/tree";
    auto start = std::chrono::steady_clock::now();
    // hardware_concurrency may return 0 when the count is unknown, so it is raised to 1. With 8
    // cores the result is 4 threads, with 2 it is 2.
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    int threads = static_cast<int>(std::min(4u, cores));

    // Files this run did not write are removed afterwards, but only from a folder that is ours:
    // marked, holding an earlier tree, or not there yet.
    const std::string marker = out + "/.assetgen-tree";
    std::string probe;
    struct stat st;
    // Has to be decided before makeDirs runs, since afterwards the folder exists and the "not
    // there yet" case could no longer be seen.
    bool ownTree =
        readFile(marker, probe) || stat(out.c_str(), &st) != 0 ||
        (readFile(out + "/comm.plist", probe) && readFile(out + "/b2dshape/shapes_field0.plist", probe));
    if (!makeDirs(out) || (!preview.empty() && !makeDirs(preview))) {
        fprintf(stderr, "assetgen: cannot create output folders\n");
        return 1;
    }
    if (!loadTextFont(font)) return 1;
    std::map<std::string, Palette> palettes;
    if (!loadPalettes(src + "/palettes.txt", palettes)) return 1;

    std::vector<GroundTheme> themes(5);
    for (int t = 0; t < 5; ++t) {
        if (!themes[t].load(src + format("/ground/field%d.txt", t), palettes)) return 1;
        if (!writeFile(out + "/b2dshape/" + themes[t].shapeFile() + ".plist", themes[t].shapes().toXml()))
            return 1;
        printf("assetgen: ground %s: %zu pieces, shapes checked\n", themes[t].name().c_str(),
               themes[t].pieces().size());
    }
    if (!writeFile(out + "/b2dshape/shapes_object.plist", objectShapes().toXml())) return 1;
    fflush(stdout);
    // Leaves before the marker and the clean-up, so a ground run deletes nothing from an existing
    // tree.
    if (only == "ground") return 0;

    // Sounds encode on their own threads while the pictures are drawn.
    bool soundsOk = true;
    std::thread soundThread(
        [&]() { soundsOk = buildSounds(src + "/sounds.txt", out + "/snd", threads > 1 ? threads - 1 : 1); });

    Manifest manifest;
    if (!manifest.load(src + "/sheets.txt")) {
        // Destroying a thread that is still joinable terminates the program, so this early return
        // has to wait for the sounds too.
        soundThread.join();
        return 1;
    }
    SheetBuilder sheets(out, preview);
    bool ok = sheets.buildAll(manifest, palettes["ui"], themes) && sheets.checkScenes(manifest);
    ok = ok && buildFonts(font, licence, out + "/fonts");
    ok = ok && buildParticles(src + "/particles.txt", out + "/particle", palettes["ui"]);
    ok = ok && buildSkeletons(src + "/skeletons.txt", out + "/spine", palettes["ui"]);
    if (ok && !preview.empty()) ok = writeHolePreviews(themes, preview);
    // flush stands left of && so that it runs even after an earlier step has failed.
    ok = sheets.flush(threads) && ok;
    // soundsOk is written by the sound thread, so it may be read only after this join.
    soundThread.join();
    ok = ok && soundsOk;
    releaseTextFont();
    // Only a full, successful run gets here; after a partial one, files that were merely skipped
    // would count as stale.
    if (ok && !previewOnly && only.empty()) {
        ok = writeFile(marker, std::string("written by assetgen\n"));
        int stale = ownTree ? removeUnwritten(out) : 0;
        if (stale > 0) printf("assetgen: removed %d files no longer generated\n", stale);
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        fprintf(stderr, "assetgen: failed\n");
        return 1;
    }
    printf("assetgen: done in %.1f s -> %s\n", secs, out.c_str());
    return 0;
}
