#pragma once
// The one controller of a record type: it owns the saver of that type and runs saves and
// loads, on the calling thread or on a worker thread that the caller waits for.
//
//   auto& data = DataController<Progress>::Instance();
//   data.Initialize(SaveType::Binary);
//   Progress progress = data.Load();      // the first run gets a record filled by Init()
//   data.Save(&progress);
//
// Nothing is locked: one controller is used from one thread at a time. The controllers of a
// run end with its world (platform/TeardownHook.h); the next access makes a new one.

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "library/data/BinarySaver.h"
#include "library/data/DataRecord.h"
#include "library/data/ISaver.h"
#include "library/data/JsonSaver.h"
#include "library/data/LoadResult.h"
#include "library/data/PlatformSaveLocation.h"
#include "library/data/SaveLocation.h"
#include "library/data/SaveResult.h"
#include "library/data/SaveType.h"
#include "platform/Log.h"
#include "platform/TeardownHook.h"

template <DataRecord T, SaveLocation Location = PlatformSaveLocation>
class DataController {
public:
    DataController(const DataController&) = delete;
    DataController& operator=(const DataController&) = delete;

    // Made on first access.
    static DataController& Instance() {
        std::unique_ptr<DataController>& instance = Slot();
        if (!instance) instance.reset(new DataController());
        return *instance;
    }

    // Works once; later calls only log.
    void Initialize(SaveType saveType) {
        if (_isInitialized) {
            Log::Info("DataController is already initialized.");
            return;
        }
        _isInitialized = true;
        InitSaver(saveType);
    }

    // Replaces the saver at any time; leaves the initialised flag as it is.
    void ForceInitialize(SaveType saveType) { InitSaver(saveType); }

    void Save(const T* data) {
        InitializationCheck();
        Saver().Save(data);
    }

    T Load() {
        InitializationCheck();
        return Saver().Load();
    }

    void Delete() {
        InitializationCheck();
        Saver().Delete();
    }

    // Saves on a new worker thread and waits for it to end.
    SaveResult SaveConcurrent(const T* data) {
        InitializationCheck();
        SaveResult result;
        try {
            ISaver<T>& saver = Saver();
            std::async(std::launch::async, [&saver, data] { saver.Save(data); }).get();
            result.succeeded = true;
        } catch (const std::exception& failure) {
            result.error = failure.what();
        }
        return result;
    }

    // Loads on a new worker thread and waits for it to end. The result holds the fresh
    // record made before the thread started until the load has succeeded.
    LoadResult<T> LoadConcurrent() {
        InitializationCheck();
        LoadResult<T> result;
        try {
            ISaver<T>& saver = Saver();
            result.record = std::async(std::launch::async, [&saver] { return saver.Load(); }).get();
            result.succeeded = true;
        } catch (const std::exception& failure) {
            result.error = failure.what();
        }
        return result;
    }

private:
    DataController() = default;

    static std::unique_ptr<DataController>& Slot() {
        static std::unique_ptr<DataController> instance;
        static TeardownHook endWithWorld{[] { Slot().reset(); }};
        return instance;
    }

    void InitSaver(SaveType saveType) {
        switch (saveType) {
            case SaveType::Json:
                _dataSaver = std::make_unique<JsonSaver<T>>(Location::PersistentDataFolder(),
                                                            Location::RunsInEditor());
                break;
            case SaveType::Binary:
                _dataSaver = std::make_unique<BinarySaver<T>>(Location::PersistentDataFolder(),
                                                              Location::RunsInEditor());
                break;
        }
    }

    void InitializationCheck() {
        if (_isInitialized) return;
        Log::Info("DataController is not initialized, initializing with Json save type");
        Initialize(SaveType::Json);
    }

    // Initialising with a value that is no save type leaves the controller without a saver;
    // using it then is a programmer's mistake, reported instead of dereferencing nothing.
    ISaver<T>& Saver() const {
        if (!_dataSaver)
            throw std::logic_error(
                "DataController has no saver: it was initialized with an unknown save type");
        return *_dataSaver;
    }

    std::unique_ptr<ISaver<T>> _dataSaver;
    bool _isInitialized = false;
};
