#pragma once

#include "scene/HostBridge.h"

// The JNI host: each call becomes CallStaticVoidMethod on "com/quillmoth/jni/JniObject", looked up
// by name and signature at every call; a method that cannot be found is skipped silently. Texts
// are passed as Java strings built from UTF-16, so every code point crosses intact.
// Built only into the golfcore_jni shared library.
class JniHostBridge : public HostBridge {
  public:
    static constexpr const char* HOST_CLASS = "com/quillmoth/jni/JniObject";

    void callHost(const HostCall& call) override;

    static JniHostBridge& shared();
};
