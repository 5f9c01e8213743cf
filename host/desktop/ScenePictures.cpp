/*
 * Turns the frames of an offscreen run into one numbered PNG per stay in a scene. After a drawn
 * frame keep() stores the pixels with their scene; sceneShown(), called after every frame, writes
 * them once the scene changes, and finish() writes the last.
 */
#include "host/desktop/ScenePictures.h"

#include <cstdio>

#include "engine/render/gles2/Gles2Renderer.h"

ScenePictures::ScenePictures(std::string dir, eng::Gles2Renderer* renderer)
    : mDir(std::move(dir)), mRenderer(renderer) {
    if (!mDir.empty() && mDir.back() != '/') mDir += '/';
}

const char* ScenePictures::sceneName(int sceneId) {
    static const char* const names[] = {"title", "worldmap", "round", "tutorial", "match"};
    return sceneId >= 0 && sceneId < 5 ? names[sceneId] : "scene";
}

void ScenePictures::keep(int sceneId) {
    const int w = mRenderer->getViewportWidth();
    const int h = mRenderer->getViewportHeight();
    if (!mRenderer->readPixels(0, 0, w, h, &mPixels)) return;
    mKeptScene = sceneId;
}

void ScenePictures::sceneShown(int sceneId) {
    if (sceneId == mShownScene) return;
    // Pixels of another scene are not written, so a scene that was never drawn gets no picture.
    if (mShownScene >= 0 && mKeptScene == mShownScene) writeKept();
    mShownScene = sceneId;
}

bool ScenePictures::finish() {
    if (mKeptScene >= 0 && mKeptScene == mShownScene) writeKept();
    return !mFailed;
}

void ScenePictures::writeKept() {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++mCount, sceneName(mKeptScene));
    const std::string path = mDir + name;
    if (eng::Gles2Renderer::writePicture(path, mPixels, mRenderer->getViewportWidth(),
                                         mRenderer->getViewportHeight()))
        mWritten.push_back(path);
    else
        mFailed = true;
    // Marks the pixels as used, so finish() cannot write them twice.
    mKeptScene = -1;
}
