// The speech library, loaded on the first call into it. libespeak-ng plays
// through libpcaudio and so brings PulseAudio and D-Bus with it; only the
// speak command needs it, so tollmere-cli defines the calls it makes here and
// forwards them to the library, opened the first time one is made. Every
// other command starts without those libraries.

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr char LibraryName[] = "libespeak-ng.so.1";

// The library, opened once; null when it cannot be, with the loader's reason.
void *library()
{
    static void *const handle = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

const char *loadError()
{
    static const char *const reason = [] {
        const char *text = ::dlerror();
        return text ? ::strdup(text) : "unknown reason";
    }();
    return reason;
}

template <typename Function> Function resolve(const char *name)
{
    void *const handle = library();
    if (!handle) {
        loadError();
        return nullptr;
    }
    return reinterpret_cast<Function>(::dlsym(handle, name));
}

// Each forwarding call looks its target up once.
#define TOLLMERE_FORWARD(name) static const auto target = resolve<decltype(&name)>(#name)

} // namespace

extern "C" {

void espeak_ng_InitializePath(const char *path)
{
    TOLLMERE_FORWARD(espeak_ng_InitializePath);
    if (target)
        target(path);
}

espeak_ng_STATUS espeak_ng_Initialize(espeak_ng_ERROR_CONTEXT *context)
{
    TOLLMERE_FORWARD(espeak_ng_Initialize);
    return target ? target(context) : ENS_NOT_SUPPORTED;
}

void espeak_ng_ClearErrorContext(espeak_ng_ERROR_CONTEXT *context)
{
    TOLLMERE_FORWARD(espeak_ng_ClearErrorContext);
    if (target)
        target(context);
}

espeak_ng_STATUS espeak_ng_InitializeOutput(espeak_ng_OUTPUT_MODE outputMode, int bufferLength,
                                            const char *device)
{
    TOLLMERE_FORWARD(espeak_ng_InitializeOutput);
    return target ? target(outputMode, bufferLength, device) : ENS_NOT_SUPPORTED;
}

int espeak_ng_GetSampleRate(void)
{
    TOLLMERE_FORWARD(espeak_ng_GetSampleRate);
    return target ? target() : 0;
}

void espeak_ng_GetStatusCodeMessage(espeak_ng_STATUS status, char *buffer, size_t length)
{
    TOLLMERE_FORWARD(espeak_ng_GetStatusCodeMessage);
    if (target)
        target(status, buffer, length);
    else if (length > 0)
        std::snprintf(buffer, length, "%s cannot be loaded: %s", LibraryName, loadError());
}

espeak_ng_STATUS espeak_ng_SetVoiceByName(const char *name)
{
    TOLLMERE_FORWARD(espeak_ng_SetVoiceByName);
    return target ? target(name) : ENS_NOT_SUPPORTED;
}

espeak_ng_STATUS espeak_ng_SetVoiceByProperties(espeak_VOICE *voiceSelector)
{
    TOLLMERE_FORWARD(espeak_ng_SetVoiceByProperties);
    return target ? target(voiceSelector) : ENS_NOT_SUPPORTED;
}

espeak_ng_STATUS espeak_ng_SetParameter(espeak_PARAMETER parameter, int value, int relative)
{
    TOLLMERE_FORWARD(espeak_ng_SetParameter);
    return target ? target(parameter, value, relative) : ENS_NOT_SUPPORTED;
}

void espeak_SetSynthCallback(t_espeak_callback *synthCallback)
{
    TOLLMERE_FORWARD(espeak_SetSynthCallback);
    if (target)
        target(synthCallback);
}

espeak_ng_STATUS espeak_ng_Synthesize(const void *text, size_t size, unsigned int position,
                                      espeak_POSITION_TYPE positionType, unsigned int endPosition,
                                      unsigned int flags, unsigned int *uniqueIdentifier,
                                      void *userData)
{
    TOLLMERE_FORWARD(espeak_ng_Synthesize);
    return target
        ? target(text, size, position, positionType, endPosition, flags, uniqueIdentifier, userData)
        : ENS_NOT_SUPPORTED;
}

espeak_ng_STATUS espeak_ng_Synchronize(void)
{
    TOLLMERE_FORWARD(espeak_ng_Synchronize);
    return target ? target() : ENS_NOT_SUPPORTED;
}

const espeak_VOICE **espeak_ListVoices(espeak_VOICE *voiceSpec)
{
    TOLLMERE_FORWARD(espeak_ListVoices);
    return target ? target(voiceSpec) : nullptr;
}

} // extern "C"
