-- A small XML reader. An element is a table with its `name`, its `attributes`,
-- the `text` directly inside it, and its child elements as items 1 to n.

xml = {}

local entities = {lt = "<", gt = ">", amp = "&", quot = '"', apos = "'"}

function xml.unescape(text)
	local entities = %entities
	local plain = gsub(text, "&(%a+);", function(name) return %entities[name] or "&" .. name .. ";" end)
	return plain
end

local new_element = function(name, attribute_text)
	local attributes = {}
	gsub(attribute_text, "([%w_:-]+)%s*=%s*([\"'])(.-)%2", function(key, quote, value)
		%attributes[key] = xml.unescape(value)
	end)
	return {name = name, attributes = attributes, text = "", n = 0}
end

-- Gives a nameless element that holds those of the document. What is left open at the end counts as closed.
function xml.parse(document)
	local root = %new_element("", "")
	local open = {root; n = 1}
	local position = 1
	while 1 do
		local first, last, closing, name, rest = strfind(document, "<(/?)([%w_:-]*)([^<>]*)>", position)
		if not first then return root end

		local parent = open[open.n]
		parent.text = parent.text .. xml.unescape(strsub(document, position, first - 1))
		if closing == "/" then
			if open.n > 1 then tremove(open) end
		elseif name ~= "" then
			local element = %new_element(name, rest)
			tinsert(parent, element)
			if strsub(rest, -1) ~= "/" then tinsert(open, element) end
		end
		position = last + 1
	end
end

function xml.children(element, name)
	local found = {n = 0}
	for i = 1, element.n do
		if element[i].name == name then tinsert(found, element[i]) end
	end
	return found
end

-- The text of the first child with this name, or the empty text.
function xml.child_text(element, name)
	local child = xml.children(element, name)[1]
	return child and child.text or ""
end
