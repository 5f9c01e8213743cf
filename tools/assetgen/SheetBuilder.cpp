/*
 * Packs named frames into power-of-two textures, writes a plist of frame rectangles for each one
 * and queues the pixels for PNG encoding. buildAll draws the frames of manifest sheets and ground
 * themes and hands each set to writeSheet, while loose pictures go straight into the queue.
 * writeSheet also records which names went into which sheet; checkScenes reads that record, so it
 * has to run after buildAll. PNG files appear only when flush spreads the queue over worker
 * threads.
 */
#include "SheetBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "Manifest.h"
#include "PlistNode.h"
#include "Util.h"

namespace assetgen {

bool SheetBuilder::writeSheet(const std::string& base, std::vector<NamedCanvas>& frames) {
    // Frame names become keys of the plist's frames dictionary, so a repeat is refused before
    // anything is packed or written.
    std::set<std::string> seen;
    for (const NamedCanvas& f : frames) {
        if (!seen.insert(f.name).second) {
            fprintf(stderr, "assetgen: sheet %s: frame %s twice\n", base.c_str(), f.name.c_str());
            return false;
        }
    }
    const int pad = 1;
    std::vector<stbrp_rect> rects(frames.size());
    long area = 0;
    int maxW = 1, maxH = 1;
    for (size_t i = 0; i < frames.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // One pixel is reserved on every side, so neighbours stay at least two apart and filtered
        // sampling does not pick up the next picture. A 30 x 20 frame packs as 32 x 22; placed at
        // 32,0 it is drawn at 33,1, and the plist records 33,1 with the unpadded size.
        rects[i].w = frames[i].canvas->width() + 2 * pad;
        rects[i].h = frames[i].canvas->height() + 2 * pad;
        area += static_cast<long>(rects[i].w) * rects[i].h;
        maxW = std::max(maxW, rects[i].w);
        maxH = std::max(maxH, rects[i].h);
    }
    // Smallest power-of-two texture (by area, then width) that takes every frame.
    std::vector<std::pair<int, int>> sizes;
    // Area and largest side are only a cheap first filter: a size that passes may still fail to
    // pack, which the loop below finds out.
    for (int tw = 16; tw <= 2048; tw *= 2)
        for (int th = 16; th <= 2048; th *= 2)
            if (tw >= maxW && th >= maxH && static_cast<long>(tw) * th >= area) sizes.push_back({tw, th});
    // At equal area the wider texture is tried first: 64 x 16, then 32 x 32, then 16 x 64.
    std::sort(sizes.begin(), sizes.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        long aa = static_cast<long>(a.first) * a.second, bb = static_cast<long>(b.first) * b.second;
        if (aa != bb) return aa < bb;
        return a.first > b.first;
    });
    int texW = 0, texH = 0;
    for (const auto& sz : sizes) {
        // One node per pixel of width lets the packer work at full precision instead of rounding
        // widths up.
        std::vector<stbrp_node> nodes(static_cast<size_t>(sz.first));
        stbrp_context ctx;
        stbrp_init_target(&ctx, sz.first, sz.second, nodes.data(), static_cast<int>(nodes.size()));
        for (auto& r : rects) r.was_packed = 0;
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) {
            texW = sz.first;
            texH = sz.second;
            break;
        }
    }
    if (!texW) {
        fprintf(stderr, "assetgen: sheet %s does not fit 2048 x 2048\n", base.c_str());
        return false;
    }
    Canvas tex(texW, texH);
    PlistNode frameDict = PlistNode::dict();
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Plist entries and recorded names are sorted by frame name, so the order in which the caller
    // added the frames does not show in them.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return frames[a].name < frames[b].name; });
    // Looking positions up by id avoids relying on the order in which the packer leaves its array.
    std::vector<stbrp_rect> byId(rects.size());
    for (const auto& r : rects) byId[static_cast<size_t>(r.id)] = r;
    PackedSheet packed;
    packed.base = base;
    for (size_t i : order) {
        const Canvas& c = *frames[i].canvas;
        int x = byId[i].x + pad, y = byId[i].y + pad;
        tex.blit(c, x, y);
        PlistNode f = PlistNode::dict();
        f.set("frame", PlistNode::string(plistRect(x, y, c.width(), c.height())));
        f.set("offset", PlistNode::string("{0,0}"));
        f.set("rotated", PlistNode::boolean(false));
        f.set("sourceColorRect", PlistNode::string(plistRect(0, 0, c.width(), c.height())));
        f.set("sourceSize", PlistNode::string(plistPoint(c.width(), c.height())));
        frameDict.set(frames[i].name, std::move(f));
        packed.frameNames.push_back(frames[i].name);
    }
    PlistNode root = PlistNode::dict();
    root.set("frames", std::move(frameDict));
    PlistNode meta = PlistNode::dict();
    meta.set("format", PlistNode::integer(2));
    meta.set("realTextureFileName", PlistNode::string(base + ".png"));
    meta.set("size", PlistNode::string(plistPoint(texW, texH)));
    meta.set("textureFileName", PlistNode::string(base + ".png"));
    root.set("metadata", std::move(meta));
    if (!writeFile(mOut + "/" + base + ".plist", root.toXml())) return false;
    // The job owns its pixels, because tex is gone once this call returns.
    mJobs.push_back({mOut + "/" + base + ".png", tex.rgba(), texW, texH});
    // The preview copies the pixels of the job pushed just above, so it must stay directly after
    // it.
    if (!mPreview.empty())
        mJobs.push_back({mPreview + "/sheet_" + base + ".png", mJobs.back().rgba, texW, texH});
    mPacked.push_back(std::move(packed));
    return true;
}

bool SheetBuilder::buildAll(const Manifest& manifest, const Palette& ui,
                            const std::vector<GroundTheme>& themes) {
    for (const SheetDef& sheet : manifest.sheets()) {
        const Palette* themePalette = nullptr;
        for (const GroundTheme& t : themes)
            if (t.id() == sheet.theme) themePalette = &t.palette();
        Painter painter(ui, themePalette);
        // The empty variant comes first and gives the sheet its plain name; a variant _jp of a
        // sheet menu adds menu_jp with the same frame names.
        std::vector<std::string> variants = {""};
        variants.insert(variants.end(), sheet.variants.begin(), sheet.variants.end());
        for (const std::string& v : variants) {
            std::vector<NamedCanvas> frames;
            for (const FrameSpec& spec : sheet.frames) frames.push_back({spec.name, painter.paint(spec, v)});
            if (!writeSheet(sheet.base + v, frames)) return false;
        }
        printf("assetgen: sheet %s (%zu frames%s)\n", sheet.base.c_str(), sheet.frames.size(),
               sheet.variants.empty() ? "" : ", with language variants");
        fflush(stdout);
    }
    Painter painter(ui, nullptr);
    for (const FileDef& f : manifest.files()) {
        // Loose files have no variant list, so the path's ending picks the language: title_jp.png
        // is painted as _jp.
        std::string variant = endsWith(f.path, "_eng.png")  ? "_eng"
                              : endsWith(f.path, "_jp.png") ? "_jp"
                              : endsWith(f.path, "_tw.png") ? "_tw"
                                                            : "";
        auto c = painter.paint(f.spec, variant);
        mJobs.push_back({mOut + "/" + f.path, c->rgba(), c->width(), c->height()});
    }
    for (const GroundTheme& t : themes) {
        std::map<std::string, std::unique_ptr<Canvas>> cupFrames;
        t.drawCupFrames(cupFrames);
        t.drawSkirtFrames(cupFrames);
        // Shared by all sheets of the theme: a piece goes to the first sheet with a matching
        // prefix, so the order of the sheets decides where prefixes overlap.
        std::set<std::string> placed;
        for (const ThemeSheet& s : t.sheets()) {
            std::vector<NamedCanvas> frames;
            for (const Piece& p : t.pieces()) {
                if (placed.count(p.name)) continue;
                bool match = false;
                for (const std::string& pre : s.prefixes) match = match || startsWith(p.name, pre);
                if (!match) continue;
                placed.insert(p.name);
                frames.push_back({p.name + ".png", t.drawPiece(p)});
            }
            // The canvases are moved out of the map, so only one sheet of a theme can take the cup
            // and skirt frames.
            if (s.cups)
                for (auto& kv : cupFrames) frames.push_back({kv.first, std::move(kv.second)});
            if (!writeSheet(s.base, frames)) return false;
        }
        for (const Piece& p : t.pieces()) {
            if (!placed.count(p.name)) {
                fprintf(stderr, "assetgen: theme %s: piece %s is in no sheet\n", t.name().c_str(),
                        p.name.c_str());
                return false;
            }
        }
        printf("assetgen: ground pictures of %s (%zu pieces)\n", t.name().c_str(), t.pieces().size());
        fflush(stdout);
    }
    return true;
}

bool SheetBuilder::checkScenes(const Manifest& manifest) const {
    bool ok = true;
    for (const SceneDef& scene : manifest.scenes()) {
        std::map<std::string, std::string> owner;
        // The set drops a sheet listed twice, which would otherwise clash with itself on every
        // frame.
        std::set<std::string> sheets(scene.sheets.begin(), scene.sheets.end());
        for (const std::string& base : sheets) {
            const PackedSheet* ps = nullptr;
            for (const PackedSheet& p : mPacked)
                if (p.base == base) ps = &p;
            if (!ps) {
                fprintf(stderr, "assetgen: scene %s names unknown sheet %s\n", scene.name.c_str(),
                        base.c_str());
                ok = false;
                continue;
            }
            for (const std::string& f : ps->frameNames) {
                auto it = owner.find(f);
                if (it != owner.end()) {
                    fprintf(stderr, "assetgen: scene %s: frame %s in both %s and %s\n", scene.name.c_str(),
                            f.c_str(), it->second.c_str(), base.c_str());
                    ok = false;
                }
                // Ownership passes to the latest sheet, so a frame in a, b and c is reported for a
                // and b, then for b and c.
                owner[f] = base;
            }
        }
    }
    return ok;
}

// Waits for all workers. A failed job does not stop the others, and the queue is emptied either
// way, so a later call does not retry it.
bool SheetBuilder::flush(int threads) {
    // Workers write their own elements without a lock. That works with int, while vector<bool>
    // would pack several results into one shared byte.
    std::vector<int> results(mJobs.size(), 0);
    std::vector<std::thread> pool;
    size_t next = 0;
    threads = std::max(1, threads);
    std::vector<std::vector<size_t>> parts(static_cast<size_t>(threads));
    // Biggest first, dealt round-robin, so the workers finish together.
    std::vector<size_t> order(mJobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return static_cast<long>(mJobs[a].w) * mJobs[a].h > static_cast<long>(mJobs[b].w) * mJobs[b].h;
    });
    // With five jobs and two workers, the first gets the jobs ranked 0, 2 and 4 by size and the
    // second those ranked 1 and 3.
    for (size_t i : order) parts[next++ % parts.size()].push_back(i);
    for (auto& part : parts) {
        // The references stay valid because parts and results are not resized before the join;
        // mJobs must not change until then either.
        pool.emplace_back([this, &part, &results]() {
            for (size_t i : part) {
                std::vector<uint8_t> png;
                results[i] = encodePng(mJobs[i].rgba.data(), mJobs[i].w, mJobs[i].h, png) &&
                             writeFile(mJobs[i].path, png.data(), png.size());
            }
        });
    }
    for (auto& t : pool) t.join();
    bool ok = true;
    for (size_t i = 0; i < mJobs.size(); ++i)
        if (!results[i]) {
            fprintf(stderr, "assetgen: cannot write %s\n", mJobs[i].path.c_str());
            ok = false;
        }
    mJobs.clear();
    return ok;
}

}  // namespace assetgen
