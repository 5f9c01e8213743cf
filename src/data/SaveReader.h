#pragma once
// Bounds bookkeeping for reading the save buffer: a loader asks for the bytes of a record
// before reading it, and the first request that the loaded data cannot satisfy marks the read
// short. A short game.sav is rejected whole instead of being applied in part.

class SaveReader {
  public:
    // Starts a read of the loaded buffer.
    static void begin() { sShort = false; }
    // True when `n` more bytes are loaded at the cursor; otherwise marks the read short.
    static bool need(int n);
    static bool isShort() { return sShort; }

  private:
    static bool sShort;
};
