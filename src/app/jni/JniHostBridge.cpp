/*
 * Carries out a HostCall by looking up the static Java method, converting the arguments to JNI
 * values and invoking it. Failures never reach the game: a missing method, a failed allocation or
 * a Java exception just ends the call. Local references made on the way are released before
 * returning.
 */
#include "app/jni/JniHostBridge.h"

#include <vector>

#include "engine/platform/jni/JniHelper.h"

void JniHostBridge::callHost(const HostCall& call) {
    eng::JniHelper::StaticMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, HOST_CLASS, call.method.c_str(), call.signature.c_str()))
        return;
    JNIEnv* env = info.env;
    // One slot per argument; the slot member written must match the signature, since the call
    // itself does not check it.
    std::vector<jvalue> args(call.args.size());
    std::vector<jobject> locals;
    bool ok = true;
    for (size_t i = 0; i < call.args.size() && ok; ++i) {
        const HostArg& a = call.args[i];
        switch (a.kind) {
            case HostArg::INT:
                args[i].i = static_cast<jint>(a.intValue);
                break;
            case HostArg::BOOLEAN:
                args[i].z = a.boolValue ? JNI_TRUE : JNI_FALSE;
                break;
            case HostArg::LONG_ARRAY: {
                const jsize n = static_cast<jsize>(a.longs.size());
                jlongArray array = env->NewLongArray(n);
                if (array == nullptr) {
                    // The break leaves only the switch; the loop stops through its ok condition.
                    ok = false;
                    break;
                }
                std::vector<jlong> values(a.longs.begin(), a.longs.end());
                if (n > 0) env->SetLongArrayRegion(array, 0, n, values.data());
                args[i].l = array;
                locals.push_back(array);
                break;
            }
            case HostArg::STRING: {
                jstring text = eng::JniHelper::utf8ToJstring(env, a.text);
                if (text == nullptr) {
                    ok = false;
                    break;
                }
                args[i].l = text;
                locals.push_back(text);
                break;
            }
        }
    }
    // Skipped after a failed allocation, when a Java exception may be pending and no further
    // method may be called.
    if (ok) env->CallStaticVoidMethodA(info.classID, info.methodID, args.data());
    // The game carries on whatever the host did.
    if (env->ExceptionCheck()) env->ExceptionClear();
    for (jobject o : locals) env->DeleteLocalRef(o);
    // Released last, as the call above still needed the class.
    env->DeleteLocalRef(info.classID);
}

JniHostBridge& JniHostBridge::shared() {
    static JniHostBridge bridge;
    return bridge;
}
