#pragma once

namespace Velmora {

/// Has `destroy` called when the run ends, before everything that was registered earlier.
void AtEndOfRun(void (*destroy)());

/// Destroys every per-run instance, newest first. The engine does this as it shuts down.
void EndRun();

template <class T>
inline T* perRunInstance = nullptr;

/// The one instance of T in this run of the game, made on first use. It takes the place of mutable statics, so that a
/// test can quit the game and start it afresh inside one process. Main thread only.
template <class T>
T& PerRun() {
    if (!perRunInstance<T>) {
        perRunInstance<T> = new T();
        AtEndOfRun([] {
            delete perRunInstance<T>;
            perRunInstance<T> = nullptr;
        });
    }
    return *perRunInstance<T>;
}

/// The instance only if something has already asked for it; for destructors, which should not bring one to life.
template <class T>
T* PerRunIfMade() {
    return perRunInstance<T>;
}

} // namespace Velmora
