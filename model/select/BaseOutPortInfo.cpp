/*
 * Captions a switch's conditions from their zero-based positions: position 0 reads "Cond. 1".
 */
#include "model/select/BaseOutPortInfo.h"

BaseOutPortInfo::BaseOutPortInfo(std::int32_t position)
    : m_position(position)
{}

BaseOutPortInfo::~BaseOutPortInfo() = default;

QString BaseOutPortInfo::caption() const
{
    return QStringLiteral("Cond. ") + QString::number(m_position + 1);
}
