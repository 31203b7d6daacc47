#pragma once

#include <jni.h>

#include "engine/host/HostBridge.h"

namespace orb {

/// Calls a Java host, from any thread. A missing class or method, a thrown exception and a null all answer nothing.
class JniBridge final : public HostBridge {
public:
    explicit JniBridge(JavaVM* vm) : m_vm(vm) {}

    HostValue call(const HostMethod& method, std::span<const HostValue> arguments) override;

private:
    JavaVM* m_vm;
};

/// Standard UTF-8, which JNI's own string functions do not speak beyond the basic plane. Null reads as empty.
std::string fromJavaString(JNIEnv* env, jstring text);
jstring toJavaString(JNIEnv* env, std::string_view text);

}  // namespace orb
