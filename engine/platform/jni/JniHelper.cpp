/*
 * Connects native code to a Java VM: the stored VM pointer is turned by getEnv into an environment
 * for the calling thread, and getStaticMethodInfo resolves a class and method through it. Until a
 * VM is stored, getEnv gives null and lookups fail. Strings cross as UTF-16 units, converted by
 * UnicodeText.
 */
#include "engine/platform/jni/JniHelper.h"

#include "engine/platform/UnicodeText.h"

namespace eng {

JavaVM* JniHelper::s_vm = nullptr;

jint JniHelper::onLoad(JavaVM* vm) {
    setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void JniHelper::setJavaVM(JavaVM* vm) {
    s_vm = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return s_vm;
}

JNIEnv* JniHelper::getEnv() {
    if (!s_vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (got == JNI_OK) return env;
    // Being detached is the one failure that attaching can cure; others, such as an unsupported
    // version, give null.
    if (got != JNI_EDETACHED) return nullptr;
    if (s_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

bool JniHelper::getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Reset first, so a failed lookup leaves no handles from an earlier one in a reused struct.
    info = StaticMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        if (env->ExceptionCheck()) env->ExceptionClear();
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstringToUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return std::string();
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        return std::string();
    }
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");
    // The length has to be passed along, as GetStringChars does not promise a terminating zero.
    std::string out =
        UnicodeText::utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    // Comes after the conversion because chars is invalid once released; out holds its own bytes.
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring JniHelper::utf8ToJstring(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    const std::u16string units = UnicodeText::utf8ToUtf16(utf8);
    jstring out =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!out && env->ExceptionCheck()) env->ExceptionClear();
    return out;
}

}  // namespace eng
