#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// An engine sprite that can be switched to grayscale drawing (the gray shader program).
class GraySprite : public eng::Sprite {
  public:
    // Autoreleased; null when the file or frame cannot be used.
    static GraySprite* create(const char* file);
    static GraySprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    static GraySprite* createWithSpriteFrameName(const char* name);

    ~GraySprite() override;

    bool isGray() const { return gray; }
    // Nothing when unchanged; else the sprite and its subtree switch program.
    void setGray(bool value);
    // Records the state only (SpriteManager::setGray switches the program).
    void setGrayState(bool value) { gray = value; }

    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;

  protected:
    GraySprite() = default;
    bool gray = false;
};
