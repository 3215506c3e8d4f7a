#include "photoshop/core/ListWriter.h"

#include "photoshop/core/SuiteAccess.h"

ListWriter& ListWriter::putInteger(std::int32_t value)
{
    if (m_status == noErr)
        m_status = GetActionListSuite()->PutInteger(m_list.get(), value);
    return *this;
}

ListWriter& ListWriter::putObject(DescriptorKey type, const std::function<void(DescriptorWriter&)>& fill)
{
    if (m_status != noErr)
        return *this;
    DescriptorClassID classId = 0;
    if ((m_status = type.resolve(classId)) != noErr)
        return *this;
    Auto_PIActionDescriptor object;
    DescriptorWriter writer(object);
    fill(writer);
    m_status = writer.status();
    if (m_status == noErr)
        m_status = GetActionListSuite()->PutObject(m_list.get(), classId, object.get());
    return *this;
}

DescriptorWriter& putWrittenList(DescriptorWriter& writer, DescriptorKey key,
                                 const std::function<void(ListWriter&)>& fill)
{
    if (writer.status() != noErr)
        return writer;
    Auto_PIActionList list;
    ListWriter items(list);
    fill(items);
    writer.step([&] { return items.status(); });
    return writer.putList(key, list);
}
