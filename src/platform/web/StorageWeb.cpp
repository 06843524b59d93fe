// The data folder in a browser: Emscripten's IDBFS keeps a copy of it in the page's IndexedDB.
// The copy is asynchronous; Asyncify lets these calls wait for it, so a save counts as written
// only once IndexedDB has it, as on the desktop once the disk has it.
#include <emscripten.h>

#include <string>

#include "platform/io/Storage.h"

namespace {

constexpr int MESSAGE_SIZE = 256;

// Each returns 1 on success, else 0 with a message.
EM_ASYNC_JS(int, oink_storage_open, (const char* folder, char* message, int size), {
    const path = UTF8ToString(folder);
    const describe = (e) => (e && (e.message || e.name)) || ('error ' + (e && e.errno));
    try {
        FS.mkdirTree(path);
    } catch (e) {
        // It exists already.
    }
    // The reason is kept for the flushes that follow, which then say why nothing is kept.
    const fail = (text) => {
        Module['storageOpenFailure'] = text;
        stringToUTF8(text, message, size);
        return 0;
    };
    // Without IndexedDB (switched off, or a private window of some browsers) IDBFS would stop
    // the whole program; the folder stays a plain one in memory instead.
    if (typeof indexedDB === 'undefined' || !indexedDB) return fail('this browser offers no IndexedDB to keep it in');
    try {
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return fail('cannot mount ' + path + ': ' + describe(e));
    }
    const error = await new Promise((resolve) => FS.syncfs(true, resolve));
    if (error) return fail('cannot read the browser storage: ' + describe(error));
    Module['storageMounted'] = true;
    return 1;
});

EM_ASYNC_JS(int, oink_storage_flush, (char* message, int size), {
    if (!Module['storageMounted']) {
        stringToUTF8('not kept: ' + (Module['storageOpenFailure'] || 'this page has no browser storage'), message, size);
        return 0;
    }
    const started = performance.now();
    const error = await new Promise((resolve) => FS.syncfs(false, resolve));
    // How long each store took, for the page and its test to read.
    const times = Module['storageFlushMilliseconds'] = Module['storageFlushMilliseconds'] || [];
    times.push(performance.now() - started);
    if (times.length > 100) times.shift();
    if (error) {
        const text = (error.message || error.name) || ('error ' + error.errno);
        stringToUTF8('cannot store in the browser storage: ' + text, message, size);
        return 0;
    }
    return 1;
});

// Why the folder could not be opened, for the player's notice; set once, at Open.
std::string openFailure;

bool Result(int ok, const char* message, std::string* error) {
    if (ok == 0 && error != nullptr) *error = message;
    return ok != 0;
}

}  // namespace

namespace oink::Storage {

bool Open(const std::string& folder, std::string* error) {
    char message[MESSAGE_SIZE] = {};
    const int ok = oink_storage_open(folder.c_str(), message, MESSAGE_SIZE);
    openFailure = ok != 0 ? std::string() : std::string(message);
    return Result(ok, message, error);
}

std::string NotKeptReason(const std::string&) { return openFailure; }

bool Flush(const std::string&, std::string* error) {
    // IDBFS stores every mounted folder at once; there is one, the data folder.
    char message[MESSAGE_SIZE] = {};
    return Result(oink_storage_flush(message, MESSAGE_SIZE), message, error);
}

}  // namespace oink::Storage
