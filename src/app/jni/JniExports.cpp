// The native methods of the host class "com/quillmoth/jni/JniObject" and of the engine's Java
// renderer "com/quillmoth/jni/GameRenderer". Each converts its Java arguments (texts as real
// UTF-8) and calls the same-named NativeEntries function. Built only into golfcore_jni.
#include <jni.h>

#include <string>
#include <vector>

#include "app/DebugCommands.h"
#include "app/NativeEntries.h"
#include "app/jni/JniHostBridge.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/jni/JniHelper.h"
#include "scene/HostBridge.h"

namespace {

// A Java text for the duration of a call.
class Utf8 {
  public:
    // The converted text is held in mText, so the pointer from c_str lasts as long as this object.
    // A temporary written among a call's arguments lives until that whole statement ends, which
    // covers the call.
    Utf8(JNIEnv* env, jstring text) : mText(eng::JniHelper::jstringToUtf8(env, text)) {}
    const char* c_str() const { return mText.c_str(); }

  private:
    std::string mText;
};

}  // namespace

extern "C" {

// The Java VM calls this while it loads the library. The bridge is set first, so host messages
// already have their way to Java when the first native method runs. The result is the JNI version
// the library asks for; the VM refuses to load it if it does not know that version.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    HostBridge::setInstance(&JniHostBridge::shared());
    return eng::JniHelper::onLoad(vm);
}

// ---------------------------------------------------------------- the engine's renderer

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                          jstring writable, jstring assets) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(Utf8(env, writable).c_str());
    // Copied into a string of its own, because the temporary Utf8 and its pointer are gone at the
    // end of this line.
    const std::string dir = Utf8(env, assets).c_str();
    // An empty assets text adds no search path; the writable path is set either way.
    if (!dir.empty()) files->addSearchPath(dir);
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                      jint height) {
    // The result, which tells a launch from a context reload, is dropped, since the Java method
    // returns nothing.
    NativeEntries::nativeInit(width, height);
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeRender(JNIEnv*, jclass, jfloat dt) {
    NativeEntries::nativeRender(dt);
}

// Nothing here switches threads: Java has to make this call, like the other entries, on the frame
// thread.
JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    NativeEntries::nativeOnPause();
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    NativeEntries::nativeOnResume();
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeShutdown(JNIEnv*, jclass) {
    NativeEntries::nativeShutdown();
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_GameRenderer_nativeSendHostMessage(JNIEnv* env, jclass,
                                                                                 jint channel,
                                                                                 jintArray values,
                                                                                 jstring text) {
    // The Java array is copied, so there are no array elements to release afterwards. A null array
    // leaves the vector empty and is sent as a count of 0.
    std::vector<int> ints;
    if (values != nullptr) {
        const jsize n = env->GetArrayLength(values);
        ints.resize(static_cast<size_t>(n));
        // The copy is skipped for an empty array, where data() may be null. The cast relies on
        // jint and int both being 32 bits wide.
        if (n > 0) env->GetIntArrayRegion(values, 0, n, reinterpret_cast<jint*>(ints.data()));
    }
    // A null text goes on as null and not as an empty text, so the receiver can tell the two
    // apart.
    if (text == nullptr) {
        NativeEntries::sendHostMessage(channel, ints.data(), static_cast<int>(ints.size()), nullptr);
    } else {
        Utf8 t(env, text);
        NativeEntries::sendHostMessage(channel, ints.data(), static_cast<int>(ints.size()), t.c_str());
    }
}

JNIEXPORT jstring JNICALL Java_com_quillmoth_jni_GameRenderer_nativeDebug(JNIEnv* env, jclass, jstring op,
                                                                          jint a, jint b, jstring text) {
    // The result is a string of its own, so it does not depend on the two argument texts, which
    // end with this line. The Java string made from it is a local reference that the VM frees
    // after the return to Java.
    const std::string result = DebugCommands::run(Utf8(env, op).c_str(), a, b, Utf8(env, text).c_str());
    return eng::JniHelper::utf8ToJstring(env, result);
}

// ---------------------------------------------------------------- the host class

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_setPhoneInfo(JNIEnv* env, jclass, jstring email,
                                                                     jstring nation, jstring lang) {
    // All three texts live until the call returns; whatever is kept longer has to be copied by the
    // callee.
    NativeEntries::setPhoneInfo(Utf8(env, email).c_str(), Utf8(env, nation).c_str(), Utf8(env, lang).c_str());
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_setGameVersion(JNIEnv* env, jclass, jstring verDate,
                                                                       jstring verCode, jboolean log,
                                                                       jboolean testMode) {
    // A jboolean is an 8-bit number, so comparing it with JNI_TRUE gives a clean bool: 1 is true
    // and any other value is false.
    NativeEntries::setGameVersion(Utf8(env, verDate).c_str(), Utf8(env, verCode).c_str(), log == JNI_TRUE,
                                  testMode == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_gameCloseCallback(JNIEnv*, jclass) {
    NativeEntries::gameCloseCallback();
}

// Makes one exported function for a Java method that takes an int and a String. javaName becomes
// part of the symbol, which the VM looks up by name, so it has to match the Java method exactly; a
// mismatch shows only when Java first calls it, as an UnsatisfiedLinkError. entry names the
// NativeEntries function to call.
#define GOLF_FRIEND_ENTRY(javaName, entry)                                                               \
    JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_##javaName(JNIEnv* env, jclass, jint result, \
                                                                       jstring data) {                   \
        NativeEntries::entry(result, Utf8(env, data).c_str());                                           \
    }

// Expands to Java_com_quillmoth_jni_JniObject_golfFriendChckRslt, which calls
// NativeEntries::golfFriendChckRslt. The two names are equal in all nine uses.
GOLF_FRIEND_ENTRY(golfFriendChckRslt, golfFriendChckRslt)
GOLF_FRIEND_ENTRY(golfFriendLogin, golfFriendLogin)
GOLF_FRIEND_ENTRY(golfFriendLogout, golfFriendLogout)
GOLF_FRIEND_ENTRY(golfFriendMyProfile, golfFriendMyProfile)
GOLF_FRIEND_ENTRY(golfFriendFriendProfile, golfFriendFriendProfile)
GOLF_FRIEND_ENTRY(golfFriendFriendListAll, golfFriendFriendListAll)
GOLF_FRIEND_ENTRY(golfFriendFriendListApp, golfFriendFriendListApp)
GOLF_FRIEND_ENTRY(golfFriendFriendListNoApp, golfFriendFriendListNoApp)
GOLF_FRIEND_ENTRY(golfFriendRsltMssg, golfFriendRsltMssg)

#undef GOLF_FRIEND_ENTRY

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_ssoAuthLogin(JNIEnv* env, jclass, jlong friendUserNo,
                                                                     jlong accountUserNo, jstring token,
                                                                     jint result, jboolean newUser) {
    // jlong is 64 bits wide like int64_t, so large user numbers cross without being cut.
    NativeEntries::ssoAuthLogin(friendUserNo, accountUserNo, Utf8(env, token).c_str(), result,
                                newUser == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_rsltServerState(JNIEnv* env, jclass, jint state,
                                                                        jstring message, jstring url) {
    NativeEntries::rsltServerState(state, Utf8(env, message).c_str(), Utf8(env, url).c_str());
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_setNotice(JNIEnv* env, jclass, jstring notice) {
    NativeEntries::setNotice(Utf8(env, notice).c_str());
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_loadedFullAd(JNIEnv*, jclass) {
    NativeEntries::loadedFullAd();
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_openVideoAD(JNIEnv*, jclass, jboolean opened) {
    NativeEntries::openVideoAD(opened == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_quillmoth_jni_JniObject_doneVideoAD(JNIEnv*, jclass) {
    NativeEntries::doneVideoAD();
}

}  // extern "C"
