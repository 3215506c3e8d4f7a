#pragma once
// Records what a node announces about its ports and its body.
#include <QByteArray>
#include <QList>
#include <QObject>

#include <vector>

#include "model/nodes/BaseNodeDataModel.h"

// What one nodePortsChanged carried.
struct PortChange
{
    QByteArray previous;
    QByteArray next;
    PortChangeType type;
    QList<QtNodes::PortIndex> inPorts;
    QList<QtNodes::PortIndex> outPorts;
};

// Records the port and widget changes a node announces.
struct ChangeRecorder
{
    explicit ChangeRecorder(BaseNodeDataModel& node)
    {
        QObject::connect(&node, &BaseNodeDataModel::nodePortsChanged,
                         [this](BaseNodeDataModel*, QByteArray previous, QByteArray next, PortChangeType type,
                                QList<QtNodes::PortIndex> inPorts, QList<QtNodes::PortIndex> outPorts) {
                             ports.push_back(PortChange{previous, next, type, inPorts, outPorts});
                         });
        QObject::connect(&node, &BaseNodeDataModel::nodeWidgetChanged,
                         [this](BaseNodeDataModel*, qint32 data) { widgetChanges.push_back(data); });
    }

    std::vector<PortChange> ports;
    std::vector<qint32> widgetChanges;
};
