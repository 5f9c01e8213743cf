#pragma once

// Receiver of the numbered message channel (the scene manager). `values` holds `count` ints and
// may be null when `count` is 0; `text` is a UTF-8 text, or the analytics record for channel 30,
// or null. Frame thread only.
class Callback {
  public:
    virtual ~Callback() = default;
    virtual void callback(int channel, int* values, int count, void* text) = 0;
};
