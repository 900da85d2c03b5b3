#pragma once

#include "data/save/ISaveDelegate.h"
#include "data/save/SaveRecord.h"

namespace Velmora {

class GameCtrl;

/// The base of most saved controllers. `Init` keeps the logic root and registers the controller with the save
/// manager, which restores it at once; the dirty flag is cleared whenever the record is taken or restored. A
/// controller that goes away before the manager takes itself off its list.
class BaseSaveCtrl : public ISaveDelegate {
public:
    BaseSaveCtrl() = default;
    BaseSaveCtrl(const BaseSaveCtrl&) = delete;
    BaseSaveCtrl& operator=(const BaseSaveCtrl&) = delete;
    ~BaseSaveCtrl() override;

    virtual void Init(GameCtrl* gameController);
    virtual void InitSaveInterface();

    std::optional<std::string> SaveContent() final;
    bool IsNeedSave() const final { return isNeedSave; }
    void SetIsNeedSave(bool value) final { isNeedSave = value; }
    bool RecoverSaveData(std::string_view recordContent) final;

protected:
    virtual std::optional<std::string> SaveProfile() = 0;
    virtual bool LoadProfile(std::string_view recordContent) = 0;

    GameCtrl* gameCtrl = nullptr;

private:
    bool isNeedSave = false;
};

/// A saved controller whose state is one record with a field list, read and written the shared way.
template <class Record>
class RecordSaveCtrl : public BaseSaveCtrl {
public:
    const Record& GetRecord() const { return record; }

    std::optional<std::string> Load(std::string_view recordContent) override {
        return SaveRecord::Normalize<Record>(SaveContentKey(), recordContent);
    }

protected:
    std::optional<std::string> SaveProfile() override { return SaveRecord::Encode(SaveContentKey(), record); }
    bool LoadProfile(std::string_view recordContent) override {
        const bool usable =
            SaveRecord::Restore(SaveContentKey(), recordContent, record) != SaveRecord::Outcome::Unreadable;
        OnRecordLoaded();
        return usable;
    }
    /// After every restore, with the record read or new.
    virtual void OnRecordLoaded() {}

    Record record;
};

} // namespace Velmora
