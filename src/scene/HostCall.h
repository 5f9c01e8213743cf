#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One argument of a host call, in the order of the Java method's parameters.
struct HostArg {
    enum Kind { INT, BOOLEAN, LONG_ARRAY, STRING };

    Kind kind = INT;
    int32_t intValue = 0;
    bool boolValue = false;
    std::vector<int64_t> longs;
    std::string text;  // standard UTF-8

    static HostArg ofInt(int32_t v);
    static HostArg ofBool(bool v);
    static HostArg ofLongs(std::vector<int64_t> v);
    static HostArg ofString(std::string v);
};

// A call of one static void method of the host class "com/quillmoth/jni/JniObject":
// the method name, its JNI signature and the arguments. Both host forms receive exactly this.
struct HostCall {
    std::string method;
    std::string signature;
    std::vector<HostArg> args;

    // "name(sig) arg, arg" for logs and test failure messages.
    std::string describe() const;
};
