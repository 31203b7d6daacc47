/*
 * Carries a host call over JNI to a static Java method and brings its answer back. A CallScope
 * first supplies an environment for the current thread, then the class and method are looked up,
 * ToJava converts each argument, and invoke picks the JNI call from the return type in the
 * signature. On every way out the scope clears a pending exception and frees the local references.
 * The string helpers go through UTF-16, joining and splitting surrogate pairs themselves.
 */
#include "engine/host/JniBridge.h"

#include "engine/base/Utf8.h"

namespace orb {
namespace {

constexpr char32_t kFirstAstral = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr jchar kSurrogatePayload = (1 << kSurrogateBits) - 1;

/// The calling thread's JNI environment for one call, with a frame that frees the call's local references.
class CallScope {
public:
    CallScope(JavaVM* vm, jint references) : m_vm(vm) {
        void* env = nullptr;
        if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
            // Only a thread that was attached here is detached at the end; one that already
            // belonged to Java must stay attached.
            m_attached = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
        }
        m_env = static_cast<JNIEnv*>(env);
        m_framed = m_env && m_env->PushLocalFrame(references) == JNI_OK;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() {
        // The exception is cleared first, so that it neither surfaces in the Java code further up
        // the stack nor is pending when the thread detaches.
        if (m_env && m_env->ExceptionCheck()) m_env->ExceptionClear();
        if (m_framed) m_env->PopLocalFrame(nullptr);
        if (m_attached) m_vm->DetachCurrentThread();
    }

    // Without a frame there is no environment to use, so callers have a single null test for both
    // failures.
    JNIEnv* env() const { return m_framed ? m_env : nullptr; }

private:
    JavaVM* m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
    bool m_framed = false;
};

struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const std::vector<std::int64_t>& values) const {
        jlongArray array = env->NewLongArray(values.size());
        // A failed allocation leaves null and a pending exception, which the check after each
        // argument in call picks up.
        if (array) env->SetLongArrayRegion(array, 0, values.size(), values.data());
        return {.l = array};
    }

    JNIEnv* env;
};

// The result type is the part of the signature after the parenthesis. A null string, an
// unsupported type and void all end in the empty answer, whereas an empty Java string gives an
// empty text.
HostValue invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view resultType, const jvalue* arguments) {
    if (resultType == "Z") return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (resultType == "I") return env->CallStaticIntMethodA(owner, method, arguments);
    if (resultType == "J") return env->CallStaticLongMethodA(owner, method, arguments);
    if (resultType == "F") return env->CallStaticFloatMethodA(owner, method, arguments);
    if (resultType == "Ljava/lang/String;") {
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
        if (!env->ExceptionCheck() && text) return fromJavaString(env, text);
    }
    if (resultType == "V") env->CallStaticVoidMethodA(owner, method, arguments);
    return {};
}

}  // namespace

HostValue JniBridge::call(const HostMethod& method, std::span<const HostValue> arguments) {
    constexpr jint kOwnReferences = 4;
    // Room for one object per argument, plus a few for the class and a returned string.
    const CallScope scope(m_vm, arguments.size() + kOwnReferences);
    JNIEnv* env = scope.env();
    jclass owner = env ? env->FindClass(std::string(method.classPath).c_str()) : nullptr;
    if (!owner) return {};
    jmethodID id =
        env->GetStaticMethodID(owner, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (!id) return {};

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // JNI forbids most calls while an exception is pending, so the next argument must not be
        // converted.
        if (env->ExceptionCheck()) return {};
    }
    // For "(IJ)Z" this leaves "Z".
    const std::string_view resultType = method.signature.substr(method.signature.find(')') + 1);
    HostValue answer = invoke(env, owner, id, resultType, values.data());
    // After a throw the returned value means nothing, so it is dropped.
    return env->ExceptionCheck() ? HostValue() : answer;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    if (units.empty()) return {};
    env->GetStringRegion(text, 0, units.size(), units.data());
    // The mask works on 32 bits, so a character already joined, such as 0x1F600, can never pass
    // for a high half.
    const auto is = [](char32_t unit, jchar half) { return (unit & ~char32_t{kSurrogatePayload}) == half; };
    std::u32string characters;
    for (const jchar unit : units) {
        if (is(unit, kLowSurrogate) && !characters.empty() && is(characters.back(), kHighSurrogate)) {
            const char32_t high = characters.back() & kSurrogatePayload;
            // 0xD83D and 0xDE00 carry 0x3D and 0x200, which join to 0xF600 and become 0x1F600. A
            // half without its partner is passed on as it is.
            characters.back() = kFirstAstral + (high << kSurrogateBits | (unit & kSurrogatePayload));
        } else {
            characters.push_back(unit);
        }
    }
    return encodeUtf8(characters);
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstAstral) {
            units.push_back(character);
        } else {
            units.push_back(kHighSurrogate | (character - kFirstAstral) >> kSurrogateBits);
            // Subtracting 0x10000 would not change the lowest ten bits, so they are taken
            // directly: 0x1F600 gives 0xD83D and 0xDE00.
            units.push_back(kLowSurrogate | (character & kSurrogatePayload));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.c_str()), units.size());
}

}  // namespace orb
