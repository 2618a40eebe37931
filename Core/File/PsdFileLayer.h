#pragma once

#include "Core/Base/ImageInfo.h"

namespace file
{

struct PsdLayerRecord;

/// A picture layer of a Photoshop layout: its description and the record holding its pixels.
class PsdFileLayer : public base::ImageInfo
{
public:
    /// The description info of the layer read as record (which must outlive it).
    PsdFileLayer(const base::ImageInfo& info, const PsdLayerRecord& record) : base::ImageInfo(info), mRecord(&record)
    {
    }

    /// The record with the layer's pixels.
    const PsdLayerRecord& GetRecord() const { return *mRecord; }

private:
    const PsdLayerRecord* mRecord;
};

} // namespace file
