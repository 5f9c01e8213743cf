#pragma once
// The JNI seam's helpers: the VM kept from the library load hook, the calling thread's
// environment, static method lookup, and text conversion that is correct for every code point.
// Java's "modified UTF-8" (GetStringUTFChars/NewStringUTF) splits characters outside the BMP
// into two 3-byte surrogate halves and rejects real 4-byte UTF-8, so texts cross as UTF-16.
// Frame thread only, except getEnv, which attaches whichever thread calls it.
#include <jni.h>

#include <string>

namespace eng {

class JniHelper {
  public:
    // What getStaticMethodInfo found. classID is a local reference the caller releases with
    // env->DeleteLocalRef once the call is made (or use callStaticVoid-style code that does so).
    struct StaticMethodInfo {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;
        jmethodID methodID = nullptr;
    };

    // Call from JNI_OnLoad: keeps the VM and returns the JNI version to report (1.4).
    static jint onLoad(JavaVM* vm);
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The current thread's environment, attaching the thread to the VM when it is not yet.
    // Null when no VM was kept or attaching fails.
    static JNIEnv* getEnv();

    // Looks up a static method of `className` ("com/example/Foo") each time it is called.
    // False (with any pending Java exception cleared and nothing to release) when the class or
    // the method is missing.
    static bool getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Java string -> real UTF-8 (surrogate pairs joined; a lone surrogate becomes U+FFFD).
    // Null gives "".
    static std::string jstringToUtf8(JNIEnv* env, jstring text);
    // UTF-8 -> new local Java string; malformed bytes become U+FFFD. Null on allocation failure.
    static jstring utf8ToJstring(JNIEnv* env, const std::string& utf8);

  private:
    static JavaVM* s_vm;
};

}  // namespace eng
